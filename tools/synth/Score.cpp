/*
 * Renders an effect or a piece of music into 16-bit samples. RenderSound has PlayEffect or
 * PlayMusic add the voices into one float buffer, where PlayWords turns written words into keys,
 * pitches and key-down times. The echo comes next, then the folding of a loop's tail, and only
 * then is the loudness measured, so that the gain accounts for both. Levels before that point
 * matter only relative to each other.
 */
#include "synth/Score.h"

#include <array>
#include <bit>

#include <fmt/format.h>

#include "engine/audio/Wave.h"

namespace {
constexpr int kOctave = 12;
// Keys count semitones with C4 at 60, so A4 is 9 + 12 * (4 + 1) = 69, the key that sounds at
// kConcertHertz.
constexpr int kConcertA = 69;
constexpr float kConcertHertz = 440;
constexpr float kBeatsPerBar = 4;
// The share of its time for which a note's key is down.
constexpr float kLegato = 0.88f;

// Loudness is the root mean square of the loudest stretch.
struct Loudness {
    float seconds;
    float level;
};
constexpr Loudness kEffectLoudness{0.05f, 0.2f};
constexpr Loudness kMusicLoudness{3, 0.15f};
constexpr float kCeiling = 0.89f;

std::size_t ToSamples(float seconds) {
    return SaturateCast<std::size_t>(std::round(seconds * Wave::kSampleRate));
}

// Takes "C", "F#" or "Bb" off the front of the word, and answers its semitones above C.
int TakeLetter(std::string_view& word, const XmlElement& where) {
    // The place in this string is the semitone, and the blanks stand for the black keys: D is at
    // 2, F at 5, B at 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = word.empty() ? kScale.npos : kScale.find(word.front());
    if (letter == kScale.npos) where.Fail(fmt::format("'{}' is no note", word));
    // The caller's view moves on past letter and accidental, which leaves the octave of "F#4" or
    // the "m" of "Am" to be read next.
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental != 0);
    // The result may fall outside 0 to 11: Cb gives -1, so Cb4 comes to 59, the same key as B3.
    return static_cast<int>(letter) + accidental;
}

// The keys that a word presses: a note ("F#4"), a drum hit ("x") or tones of the bar's chord ("1", "234").
std::vector<int> KeysOf(std::string_view word, std::string_view chord, const XmlElement& notes) {
    // For this key PlayWords arrives at 440 Hz, unless the part is transposed.
    if (word == "x") return {kConcertA};
    if (std::isdigit(static_cast<unsigned char>(word.front()))) {
        // TakeLetter eats the root off the local view, so the next line sees only the suffix, and
        // anything but "m" counts as major. An effect passes no chord, so a digit fails there.
        const int root = TakeLetter(chord, notes) + kOctave * (notes.Get("octave", 4) + 1);
        const std::array triad{0, chord == "m" ? 3 : 4, 7};
        std::vector<int> keys;
        for (char digit : word) {
            if (digit < '1' || digit > '9') notes.Fail(fmt::format("'{}' is no chord tone", word));
            // Digits past 3 climb by octaves: over C in octave 4, "234" gives 64, 67 and 72.
            keys.push_back(root + triad[(digit - '1') % 3] + kOctave * ((digit - '1') / 3));
        }
        return keys;
    }
    const int semitone = TakeLetter(word, notes);
    int octave = 0;
    if (!ParseValue(word, octave)) notes.Fail("a note needs its octave");
    return {semitone + kOctave * (octave + 1)};
}

void PlayWords(Samples& mix, const XmlElement& notes, const std::vector<Voice>& voices,
               const std::vector<std::string_view>& words, float start, float step, std::string_view chord) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "." || words[i] == "-") continue;
        // A note lasts through the dashes after it: "C4 - - ." at a step of 0.5 s is held for 3 *
        // 0.5 * 0.88 = 1.32 s. The search ends with `words`, which in music is one bar, so a dash
        // at the start of a bar prolongs nothing.
        const auto released = std::find_if(words.begin() + i + 1, words.end(), [](auto word) { return word != "-"; });
        const float held = static_cast<float>(released - words.begin() - i) * step * kLegato;
        for (int key : KeysOf(words[i], chord, notes)) {
            const float semitones = static_cast<float>(key + notes.Get("transpose", 0) - kConcertA);
            // Twelve semitones double the frequency: key 81 gives 880 Hz.
            const float hertz = kConcertHertz * std::exp2(semitones / kOctave);
            for (const Voice& voice : voices) {
                voice.Play(mix, start + static_cast<float>(i) * step, notes.Get("level", 1.0f), hertz, held);
            }
        }
    }
}

// The reference points into `instruments`, which must outlive its use.
const std::vector<Voice>& InstrumentOf(const XmlElement& notes, const Instruments& instruments) {
    const auto found = instruments.find(notes.Require("with"));
    if (found == instruments.end()) notes.FailValue("with");
    return found->second;
}

Samples PlayEffect(const XmlElement& effect, const Instruments& instruments) {
    AllowOnly(effect, "name echo");
    Samples mix;
    for (const XmlElement& part : effect.children) {
        if (part.tag == "Voice") {
            // No note and no held key are passed, so the voice needs a `pitch` of its own unless
            // it is noise.
            Voice(part).Play(mix, 0, 1);
            continue;
        }
        AllowOnly(part, "with play at step level transpose");
        PlayWords(mix, part, InstrumentOf(part, instruments), SplitWords(part.Require("play")), part.Get("at", 0.0f),
                  part.Get("step", 0.08f), {});
    }
    return mix;
}

std::vector<std::vector<std::string_view>> SplitBars(std::string_view text) {
    // Starting with one bar makes text without "|" a single bar. A "|" at the end opens an empty
    // bar, which PlayMusic rejects when its turn comes.
    std::vector<std::vector<std::string_view>> bars(1);
    for (std::string_view word : SplitWords(text)) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    return bars;
}

// A track's bars are played round and round, from its first bar to its last.
Samples PlayMusic(const XmlElement& music, const Instruments& instruments, std::size_t& length) {
    AllowOnly(music, "name echo tempo chords loop");
    const auto chords = SplitWords(music.Require("chords"));
    const float barSeconds = kBeatsPerBar * 60 / music.Get("tempo", 120.0f);
    // The caller needs this because the mix may ring on past the last bar. At tempo 120 a bar
    // takes 2 s, so eight chords make 16 s.
    length = ToSamples(barSeconds * static_cast<float>(chords.size()));

    Samples mix;
    for (const XmlElement& track : music.children) {
        AllowOnly(track, "with play from to octave level transpose");
        const auto bars = SplitBars(track.Require("play"));
        const int from = track.Get("from", 1);
        const int to = track.Get("to", static_cast<int>(chords.size()));
        if (from < 1 || to > std::ssize(chords)) track.Fail("the piece has no such bar");
        for (int bar = from; bar <= to; ++bar) {
            // Counted from the track's own first bar: two written bars played from 3 to 6 sound as
            // 1, 2, 1, 2.
            const auto& words = bars[(bar - from) % bars.size()];
            // Allows 1, 2, 4, 8 words and so on. Zero has no bit set, so an empty bar fails too.
            if (!std::has_single_bit(words.size())) track.Fail(fmt::format("bar {} does not divide evenly", bar));
            PlayWords(mix, track, InstrumentOf(track, instruments), words, static_cast<float>(bar - 1) * barSeconds,
                      barSeconds / static_cast<float>(words.size()), chords[bar - 1]);
        }
    }
    return mix;
}

// `echo` is the delay in seconds and the share that comes back.
void AddEcho(Samples& mix, Vec2 echo) {
    constexpr std::size_t kAudibleRepeats = 4;
    const std::size_t delay = ToSamples(echo.x);
    if (delay == 0) return;
    mix.resize(mix.size() + delay * kAudibleRepeats);
    // Running forwards in place repeats the repeats as well: a share of 0.5 comes back as 0.5,
    // 0.25, 0.125 and 0.0625.
    for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * echo.y;
}

// What rings on past the end sounds over the beginning, so the loop has no seam.
void CloseLoop(Samples& mix, std::size_t length) {
    // The modulo lets a tail longer than the whole piece wrap more than once. The resize then cuts
    // the tail off, or pads a short mix with silence up to its last bar.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

// Slides a window over the mix, adding the newest square and dropping the one that leaves. A sound
// shorter than the window is still divided by the whole window, so it measures quieter and gets
// more gain.
float Measure(const Samples& mix, float seconds) {
    const std::size_t window = ToSamples(seconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        sum += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}
}  // namespace

std::vector<std::int16_t> RenderSound(const XmlElement& sound, const Instruments& instruments) {
    const bool isMusic = sound.tag == "Music";
    std::size_t length = 0;
    Samples mix = isMusic ? PlayMusic(sound, instruments, length) : PlayEffect(sound, instruments);
    AddEcho(mix, sound.Get("echo", Vec2{}));
    if (isMusic && sound.Get("loop", true)) CloseLoop(mix, length);

    const Loudness wanted = isMusic ? kMusicLoudness : kEffectLoudness;
    const float gain = wanted.level / Measure(mix, wanted.seconds);
    // Silence measures 0, and the division then gives infinity.
    if (!std::isfinite(gain)) sound.Fail("this makes no sound");

    std::vector<std::int16_t> samples;
    for (float sample : mix) {
        // Peaks are bent under the ceiling, never cut.
        const float limited = kCeiling * std::tanh(sample * gain / kCeiling);
        // tanh stays within 1, so the product stays within 0.89 * 32767, about 29163. Quiet
        // samples barely change, 0.2 becoming 0.197, while 2 is pressed down to 0.87.
        samples.push_back(SaturateCast<std::int16_t>(limited * std::numeric_limits<std::int16_t>::max()));
    }
    return samples;
}
