// Plays sounds by their key in the sound table: one channel of music and one of overlapping effects, each with a mute
// that mirrors the player's switch. A key without a row or a clip plays nothing.
#pragma once

#include <functional>
#include <span>

#include "core/MonoSingleton.h"
#include "engine/base/StringMap.h"

enum class eCoinType;
enum class eGameState;
struct TableSoundData;

class SoundManager final : public MonoSingletonWithCreateDontDestory<SoundManager> {
public:
    using Condition = std::function<bool()>;

    // Asking for the music that is already on does nothing.
    static void OnPlay(std::string_view name, float delay = 0, bool loop = true);
    static void OnPlay(std::string_view name, const Condition& onIsPlay);
    // The chime of gold or jewels arriving; other coins have none.
    static void OnPlay(eCoinType coinType, const Condition& onIsPlay = {});
    // Only while that state is current; None means always.
    static void OnPlay(eGameState state, std::string_view name);
    // One of them, at random.
    static void OnPlay(std::span<const std::string> names);
    // Plays one at random, and another whenever that has ended.
    static void OnBGMRandomPlay(std::vector<std::string> bgmNames);
    // Also ends a rotation, and music that has yet to start.
    static void OnStopBGM();

    // Sets both mutes from the saved switches.
    static void UpdateSoundMute();
    static void Initialize() { UpdateSoundMute(); }
    static void SetBGMMute(bool mute);
    static void SetSFXMute(bool mute);
    static void SetSoundMute(bool mute);
    // Flips the music's mute and gives the effects the same. Answers the new mute.
    static bool OnToggleSound();
    static bool IsBGMMute();
    static bool IsSoundEffectMute();

    // Until the next piece, which brings its own.
    static void SetBGMVolume(float volume);
    static void SetSoundVolume(float volume);
    static void SetBGMPitch(float pitch);
    static std::string GetBGMName();

private:
    void PlayMusic(const TableSoundData& row, float delay, bool loop);
    void PlayOneShot(const TableSoundData& row, float delay);

    // When each sounding copy of a limited effect ends.
    StringMap<std::vector<double>> SoundPlayOnShotDic;
};
