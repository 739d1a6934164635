// One channel of music and one of overlapping effects. Without an output it keeps its state and stays silent.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/StringMap.h"

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
};

// Where the sound really comes out.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
    virtual void StopEffects() = 0;
    // From the clip's start; null stops the music.
    virtual void PlayMusic(const AudioClip* clip, bool loop) = 0;
    virtual void AdjustMusic(float volume, float pitch) = 0;
    virtual void SetPaused(bool paused) = 0;
    // Answers true when it has had to move to another device, which ends whatever was playing.
    virtual bool FollowDevice() = 0;
};

class Audio final {
public:
    static Audio& Current();

    void Connect(std::unique_ptr<AudioOutput> newOutput);
    // The build renders the clips into "sounds" beside the program. An unknown one is reported and gives null.
    const AudioClip* FindClip(std::string_view name);

    void PlayEffect(const AudioClip& clip, float volume);
    // Scales every effect played from now on.
    void SetEffectsVolume(float volume) { effectsVolume = volume; }
    bool AreEffectsMuted() const { return areEffectsMuted; }
    void SetEffectsMuted(bool muted);

    // The clip stays the current one after it has ended, until it is stopped.
    const AudioClip* Music() const { return music; }
    void PlayMusic(const AudioClip& clip, float volume, bool loop);
    void StopMusic();
    void SetMusicVolume(float volume);
    void SetMusicPitch(float pitch);
    // Muted music plays on unheard.
    bool IsMusicMuted() const { return isMusicMuted; }
    void SetMusicMuted(bool muted);

    void SetPaused(bool paused);
    void Step();

private:
    void AdjustMusic();

    std::unique_ptr<AudioOutput> output;
    StringMap<AudioClip> clips;
    const AudioClip* music = nullptr;
    float effectsVolume = 1;
    float musicVolume = 1;
    float musicPitch = 1;
    bool isMusicLooping = false;
    bool isMusicMuted = false;
    bool areEffectsMuted = false;
};
