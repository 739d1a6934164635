/*
 * Holds the state of music and effects and passes changes on to the output, if one is connected.
 * Music volume, pitch and muting all reach it through AdjustMusic. Step checks for a change of
 * device once in every kFramesPerSecond frames and starts looping music again after one.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/Wave.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Time.h"
#include "engine/platform/Process.h"

Audio& Audio::Current() {
    return Engine::Current().Service<Audio>();
}

void Audio::Connect(std::unique_ptr<AudioOutput> newOutput) {
    output = std::move(newOutput);
}

const AudioClip* Audio::FindClip(std::string_view name) {
    auto found = clips.find(name);
    if (found == clips.end()) {
        AudioClip clip{std::string(name), Process::ProgramFolder() / "sounds" / (std::string(name) + ".wav")};
        clip.seconds = static_cast<float>(Wave::SampleCount(clip.file)) / Wave::kSampleRate;
        if (clip.seconds == 0) Diagnostics::ReportMissing("sound clip", name);
        // A clip without samples is stored too, so a missing name is reported once and later calls
        // just give null.
        found = clips.emplace(name, std::move(clip)).first;
    }
    return found->second.seconds > 0 ? &found->second : nullptr;
}

void Audio::PlayEffect(const AudioClip& clip, float volume) {
    // Muted effects are dropped, so unmuting does not bring them back.
    if (output && !areEffectsMuted) output->PlayEffect(clip, volume * effectsVolume);
}

void Audio::SetEffectsMuted(bool muted) {
    areEffectsMuted = muted;
    if (output && muted) output->StopEffects();
}

void Audio::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    // Only the address is kept, so the clip must outlive its time as the current music.
    music = &clip;
    musicVolume = volume;
    isMusicLooping = loop;
    AdjustMusic();
    if (output) output->PlayMusic(music, loop);
}

void Audio::StopMusic() {
    music = nullptr;
    // Step dereferences the music whenever this flag is set, so it must be cleared along with the
    // pointer.
    isMusicLooping = false;
    if (output) output->PlayMusic(nullptr, false);
}

void Audio::SetMusicVolume(float volume) {
    musicVolume = volume;
    AdjustMusic();
}

void Audio::SetMusicPitch(float pitch) {
    musicPitch = pitch;
    AdjustMusic();
}

void Audio::SetMusicMuted(bool muted) {
    isMusicMuted = muted;
    AdjustMusic();
}

void Audio::SetPaused(bool paused) {
    if (output) output->SetPaused(paused);
}

void Audio::Step() {
    const bool isDue = Time::FrameCount() % Time::kFramesPerSecond == 0;
    if (output && isDue && output->FollowDevice() && isMusicLooping) PlayMusic(*music, musicVolume, true);
}

void Audio::AdjustMusic() {
    // Muting sends 0 but leaves musicVolume alone, ready for unmuting.
    if (output) output->AdjustMusic(isMusicMuted ? 0 : musicVolume, musicPitch);
}
