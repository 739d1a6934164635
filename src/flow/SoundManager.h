// Plays sounds by their key in the sound table: one channel of music and one of overlapping effects, each with a mute
// that mirrors the player's switch. A key without a row or a clip plays nothing.
#pragma once

#include <functional>
#include <span>

#include "core/MonoSingleton.h"
#include "engine/base/StringMap.h"

enum class eCoinType;
enum class eGameState;
struct AudioClip;
struct TableSoundData;

class SoundManager final : public MonoSingletonWithCreateDontDestory<SoundManager> {
public:
    using Condition = std::function<bool()>;

    // What a caller that plays the same sound again and again keeps of it (a hero's attack, several times a second):
    // the sound's row, clip and the copies of it still sounding, found by its key once, and again only when the key
    // changes, the tables are loaded anew or the manager is another.
    class Kept final {
    private:
        friend class SoundManager;
        std::string key;
        unsigned tableLoads = 0;
        std::uint64_t manager = 0;
        const TableSoundData* row = nullptr;
        const AudioClip* clip = nullptr;
        std::vector<double>* endTimes = nullptr;
    };

    // Asking for the music that is already on does nothing.
    static void OnPlay(std::string_view name, float delay = 0, bool loop = true);
    static void OnPlay(std::string_view name, const Condition& onIsPlay);
    // The same, for a sound that the caller keeps.
    static void OnPlay(std::string_view name, Kept& kept, const Condition& onIsPlay);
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
    // With the row's clip, found, and the end times of its copies, for a limited one.
    void PlayOneShot(const TableSoundData& row, const AudioClip* clip, std::vector<double>* endTimes, float delay);

    // When each sounding copy of a limited effect ends.
    StringMap<std::vector<double>> SoundPlayOnShotDic;
};
