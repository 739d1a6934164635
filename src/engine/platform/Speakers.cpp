/*
 * Plays clips through OpenAL: one source for the music and a fixed set of voices for effects, with
 * each clip's samples loaded at its first use. A null context means that there is nothing to play
 * on, and the playing methods then do nothing. When the device is lost, FollowDevice closes
 * everything and opens it anew.
 */
#include "engine/platform/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Wave.h"

namespace {
constexpr std::size_t kEffectVoices = 24;

class Speakers final : public AudioOutput {
public:
    ~Speakers() override { Close(); }

    bool Open() {
        // The limiter keeps a busy battle from clipping.
        constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
        device = alcOpenDevice(nullptr);
        context = device ? alcCreateContext(device, kAttributes) : nullptr;
        // A device that opened without a context stays in its field, for Close to release.
        if (!context) return false;
        alcMakeContextCurrent(context);
        alGenSources(1, &music);
        alGenSources(kEffectVoices, effects.data());
        return true;
    }

    void PlayEffect(const AudioClip& clip, float volume) override {
        if (!context) return;
        // With every voice busy, one more effect would not be heard anyway.
        const auto voice = std::ranges::find_if_not(effects, IsPlaying);
        if (voice == effects.end()) return;
        alSourcef(*voice, AL_GAIN, volume);
        Start(*voice, clip);
    }

    void StopEffects() override {
        if (context) alSourceStopv(kEffectVoices, effects.data());
    }

    void PlayMusic(const AudioClip* clip, bool loop) override {
        if (!context) return;
        // OpenAL refuses to change the buffer of a playing source, so the old music stops before
        // Start attaches the new. A null clip leaves silence.
        alSourceStop(music);
        alSourcei(music, AL_LOOPING, loop);
        if (clip) Start(music, *clip);
    }

    void AdjustMusic(float volume, float pitch) override {
        if (!context) return;
        alSourcef(music, AL_GAIN, volume);
        alSourcef(music, AL_PITCH, pitch);
    }

    void SetPaused(bool paused) override {
        if (context) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
    }

    // True means that a device was opened anew. Its sources are fresh, so the music has to be
    // started again and its volume and pitch set again. Without a context isConnected stays false,
    // so each call tries to open one.
    bool FollowDevice() override {
        ALCint isConnected = ALC_FALSE;
        if (context) alcGetIntegerv(device, ALC_CONNECTED, 1, &isConnected);
        if (isConnected) return false;
        Close();
        return Open();
    }

private:
    static bool IsPlaying(ALuint source) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void Start(ALuint source, const AudioClip& clip) {
        // A clip not seen before gets 0 here, which is never the name of a generated buffer. The
        // clip's address is the key, so a clip must stay where it is while its buffer is kept.
        ALuint& buffer = buffers[&clip];
        if (buffer == 0) {
            const std::vector<std::int16_t> samples = Wave::Read(clip.file);
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), Wave::kSampleRate);
        }
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(source);
    }

    // The order matters: a buffer cannot be deleted while a source uses it, deleting either needs
    // the current context, and the device closes only after its context is gone. The fields are
    // emptied on the way, so a second call does nothing and Open can follow.
    void Close() {
        if (context) {
            alDeleteSources(1, &music);
            alDeleteSources(kEffectVoices, effects.data());
            for (const auto& [clip, buffer] : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(context, nullptr));
        }
        if (device) alcCloseDevice(std::exchange(device, nullptr));
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint music = 0;
    std::array<ALuint, kEffectVoices> effects{};
    std::unordered_map<const AudioClip*, ALuint> buffers;
};
}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    auto speakers = std::make_unique<Speakers>();
    return speakers->Open() ? std::move(speakers) : nullptr;
}
