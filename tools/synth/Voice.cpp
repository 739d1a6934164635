/*
 * Synthesises a voice sample by sample and adds it to a shared mix. The constructor reads an
 * element over the members' defaults, Play spreads the repeats over time and pitch, and PlayOnce
 * runs each through an oscillator, the optional filters and the envelope. Oscillator and Filter
 * carry state from one sample to the next, so each repeat makes fresh ones and calls them in order
 * of time. Playing leaves the voice itself unchanged, so one voice can serve many notes.
 */
#include "synth/Voice.h"

#include <fmt/format.h>

#include "engine/audio/Wave.h"

namespace {
constexpr float kSampleSeconds = 1.0f / Wave::kSampleRate;
constexpr float kTurn = 2 * kPi;
constexpr float kSettleSeconds = 0.12f;

// Evenly in pitch, not in hertz.
float Slide(Vec2 range, float share) {
    // Halfway from 800 to 200 this gives 400, not 500. Equal ends return early, which also keeps a
    // range of 0 to 0 from dividing by zero.
    return range.x == range.y ? range.x : range.x * std::pow(range.y / range.x, share);
}

// Rounds off a jump in the wave, which would otherwise alias.
float Smoothing(float phase, float step) {
    // `step` is the phase that one sample covers, so only the samples next to the wrap are bent. A
    // step of 0 meets neither condition and is never divided by, as the phase runs from 0 to below
    // 1.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    // The bare ramp would drop from 1 to -1 at the wrap; with the correction both sides meet at 0.
    return 2 * phase - 1 - Smoothing(phase, step);
}

class Oscillator {
public:
    explicit Oscillator(std::uint32_t seed) : noise(seed * 2654435761u + 1) {}

    float Next(Voice::Shape shape, float hertz, float fmRatio, float fmStrength) {
        const float step = hertz * kSampleSeconds;
        phase = Repeat(phase + step, 1);
        modulator = Repeat(modulator + step * fmRatio, 1);
        switch (shape) {
            case Voice::Shape::Sine: return std::sin(kTurn * phase + fmStrength * std::sin(kTurn * modulator));
            case Voice::Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Voice::Shape::Square: return (Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step)) * 0.7f;
            // Two saws a quarter turn apart leave -0.5 for three quarters of the turn and 1.5 for
            // the rest, before the factor 0.7. Half a turn apart, as in Square, they leave -1 and
            // 1.
            case Voice::Shape::Pulse: return (Saw(phase, step) - Saw(Repeat(phase + 0.25f, 1), step)) * 0.7f;
            case Voice::Shape::Saw: return Saw(phase, step);
            case Voice::Shape::Noise: break;
        }
        // Unsigned arithmetic wraps, and the division maps the 32 bits onto -1 to 1. The pitch has
        // no part in it.
        noise = noise * 1664525 + 1013904223;
        return static_cast<float>(noise) / static_cast<float>(1u << 31) - 1;
    }

private:
    float phase = 0;
    float modulator = 0;
    std::uint32_t noise;
};

// A two-pole state-variable filter, stable at any cutoff.
class Filter {
public:
    struct Output {
        float low, high;
    };

    Output Next(float input, float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of the rate.
        const float g = std::tan(kPi * std::min(cutoff * kSampleSeconds, 0.45f));
        const float damping = 1 / resonance;
        // High, band and low depend on one another within the same sample, so high is solved
        // first, from the input and the two stored states alone.
        const float high = (input - (damping + g) * first - second) / (1 + g * (damping + g));
        const float band = g * high + first;
        const float low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        return {low, high};
    }

private:
    float first = 0;
    float second = 0;
};
}  // namespace

void AllowOnly(const XmlElement& element, std::string_view attributes) {
    const auto allowed = SplitWords(attributes);
    for (const XmlAttribute& attribute : element.attributes) {
        // Without this check a misspelt attribute would silently leave the default in force.
        if (std::ranges::count(allowed, attribute.name) == 0) {
            element.Fail(fmt::format("<{}> has no '{}'", element.tag, attribute.name));
        }
    }
}

Voice::Voice(const XmlElement& element) {
    AllowOnly(
        element,
        "wave pitch ratio at length attack fade sustain level vibrato fm lowpass highpass resonance repeat every rise");
    // The order must match Shape, because the position found is cast to it.
    const auto shapes = SplitWords("sine triangle square pulse saw noise");
    const auto shape = std::ranges::find(shapes, element.Get<std::string>("wave", "sine"));
    if (shape == shapes.end()) element.FailValue("wave");
    wave = static_cast<Shape>(shape - shapes.begin());

    const auto read = [&](std::string_view name, auto& value) { value = element.Get(name, value); };
    read("pitch", pitch);
    read("ratio", ratio);
    read("at", at);
    read("length", length);
    read("attack", attack);
    read("fade", fade);
    read("sustain", sustain);
    read("level", level);
    read("vibrato", vibrato);
    read("fm", fm);
    read("lowpass", lowpass);
    read("highpass", highpass);
    read("resonance", resonance);
    read("repeat", repeat);
    read("every", every);
    read("rise", rise);
    // Envelope divides by `attack` and Filter by `resonance`, so neither may be zero.
    if (at < 0 || attack <= 0 || length <= 0 || resonance <= 0) element.Fail("times and resonance must be positive");
}

void Voice::Play(Samples& mix, float start, float gain, float note, float held) const {
    Vec2 hertz = pitch.x > 0 ? pitch : ratio * note;
    for (int i = 0; i < repeat; ++i, hertz *= rise) {
        // Without sustain the key's time is dropped, and the voice rings for its own `length`
        // however long the key is down.
        PlayOnce(mix, start + at + static_cast<float>(i) * every, gain * level, hertz, sustain > 0 ? held : 0);
    }
}

void Voice::PlayOnce(Samples& mix, float start, float gain, Vec2 hertz, float held) const {
    const auto first = SaturateCast<std::size_t>(start * Wave::kSampleRate);
    const auto count = SaturateCast<std::size_t>((held + length) * Wave::kSampleRate);
    mix.resize(std::max(mix.size(), first + count));

    // The seed comes from the place in the mix, so every run renders the same noise, while hits at
    // different times differ.
    Oscillator oscillator(static_cast<std::uint32_t>(first + count));
    Filter low, high;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * kSampleSeconds;
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const float wobble = 1 + vibrato.y * std::sin(kTurn * vibrato.x * time);
        const float envelope = Envelope(time, held);
        // The strength of the modulation follows the envelope, so the overtones die away along
        // with the loudness.
        float sample = oscillator.Next(wave, Slide(hertz, share) * wobble, fm.x, fm.y * envelope);
        if (lowpass.x > 0) sample = low.Next(sample, Slide(lowpass, share), resonance).low;
        if (highpass.x > 0) sample = high.Next(sample, Slide(highpass, share), resonance).high;
        mix[first + i] += sample * envelope * gain;
    }
}

float Voice::Envelope(float time, float held) const {
    // With a sustain of 0.5 the body has come down to 0.5 + 0.5 * 0.37 = 0.68 after 0.12 s.
    const float body = sustain > 0 ? Lerp(sustain, 1.0f, std::exp(-time / kSettleSeconds)) : 1;
    const float fadeStart = sustain > 0 ? held : attack;
    // For a sustained voice the divisor is just `length`: held for 0.44 s with a length of 0.2, it
    // fades from 0.44 to 0.64 s. At a fade of 2, a quarter of the level is left halfway.
    const float faded = Clamp01((time - fadeStart) / (held + length - fadeStart));
    return Clamp01(time / attack) * body * std::pow(1 - faded, fade);
}
