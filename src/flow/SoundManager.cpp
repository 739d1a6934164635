/*
 * Resolves a sound key to its table row, and the row's play_type sends it to PlayMusic or
 * PlayOneShot. Music replaces what is on, and a delayed start or a rotation waits in a tagged
 * routine that OnStopBGM can end. Effects overlap, up to the row's limit, which is kept as a list
 * of end times per key. Callers that repeat a sound can pass a Kept, which spares them the
 * lookups.
 */
#include "flow/SoundManager.h"

#include "TableKeys/Sound.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/user/eCoinType.h"
#include "engine/audio/Audio.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace {
// The numbers are those of the play_type column and must match it; a row with any other value
// plays nothing.
enum class PlayType { Music = 1, Effect = 2 };

// Two tags, because Rotate itself starts music: PlayMusic ends a pending start, and must not end
// the rotation that called it.
constexpr std::string_view kRotationTag = "Rotation";
constexpr std::string_view kMusicStartTag = "MusicStart";

Routine After(float delay, std::function<void()> action) {
    if (delay > 0) co_await Seconds(delay);
    action();
}

// Needs at least one name, which both callers check. The answer refers into the caller's strings
// and lives no longer than they do.
const std::string& AnyOf(std::span<const std::string> names) {
    return names[Random::Range(0, static_cast<int>(names.size()))];
}

// Takes the names by value, since the routine outlives the call that started it.
Routine Rotate(std::vector<std::string> names) {
    while (!names.empty()) {
        SoundManager::OnPlay(AnyOf(names), 0, false);
        // Read back right after OnPlay, so a start without delay must have happened by then. With
        // no music on there is no length to wait for, and the rotation ends.
        const AudioClip* clip = Audio::Current().Music();
        if (!clip) co_return;
        co_await Seconds(clip->seconds);
    }
}
}  // namespace

void SoundManager::OnPlay(std::string_view name, float delay, bool loop) {
    if (name.empty()) return;
    // The title screen has buttons before it has loaded anything.
    DataManager::Instance()->InitializeTableData();
    const TableSoundData* row = DataManager::GetTableSoundData(name);
    if (!row) return Diagnostics::ReportMissing("sound", name);
    switch (static_cast<PlayType>(row->play_type)) {
        case PlayType::Music: Instance()->PlayMusic(*row, delay, loop); break;
        case PlayType::Effect: Instance()->PlayOneShot(*row, delay); break;
    }
}

void SoundManager::OnPlay(std::string_view name, const Condition& onIsPlay) {
    if (!onIsPlay || onIsPlay()) OnPlay(name);
}

// Kept has two layers. The row holds for one key and one load of the tables; the clip and end
// times hold for one manager, since endTimes points into that manager's map.
void SoundManager::OnPlay(std::string_view name, Kept& kept, const Condition& onIsPlay) {
    if ((onIsPlay && !onIsPlay()) || name.empty()) return;
    DataManager& data = *DataManager::Instance();
    data.InitializeTableData();
    if (!kept.row || kept.key != name || kept.tableLoads != data.TableLoads()) {
        // Clearing everything also sets the manager to 0, so that the clip of the old key is
        // looked up anew below. The key is stored only once a row is found; a miss is searched and
        // reported again next time.
        kept = {};
        kept.row = DataManager::GetTableSoundData(name);
        if (!kept.row) return Diagnostics::ReportMissing("sound", name);
        kept.key = name;
        kept.tableLoads = data.TableLoads();
    }
    const TableSoundData& row = *kept.row;
    switch (static_cast<PlayType>(row.play_type)) {
        case PlayType::Music: return Instance()->PlayMusic(row, 0, true);
        case PlayType::Effect: break;
        default: return;
    }
    SoundManager& manager = *Instance();
    if (kept.manager != manager.InstanceId()) {
        kept.manager = manager.InstanceId();
        kept.clip = Audio::Current().FindClip(row.clip);
        // Null stands for unlimited: a row with a limit of 0 or less never gets a list.
        kept.endTimes = kept.clip && row.limit > 0 ? &manager.SoundPlayOnShotDic[row.Key] : nullptr;
    }
    manager.PlayOneShot(row, kept.clip, kept.endTimes, 0);
}

void SoundManager::OnPlay(eCoinType coinType, const Condition& onIsPlay) {
    if (coinType == eCoinType::Gold) OnPlay(TableKeys::Sound_SFXReward1, onIsPlay);
    if (coinType == eCoinType::Jewel) OnPlay(TableKeys::Sound_SFXReward2, onIsPlay);
}

void SoundManager::OnPlay(eGameState state, std::string_view name) {
    if (state == eGameState::None || state == DataManager::GameData().CurrentGameState) OnPlay(name);
}

void SoundManager::OnPlay(std::span<const std::string> names) {
    if (!names.empty()) OnPlay(AnyOf(names));
}

void SoundManager::OnBGMRandomPlay(std::vector<std::string> bgmNames) {
    Instance()->Rerun(Rotate(std::move(bgmNames)), kRotationTag);
}

void SoundManager::OnStopBGM() {
    // The routines go before the music: a rotation left running would start its next piece, and a
    // pending start would play after the stop.
    Instance()->KillRoutines(kRotationTag);
    Instance()->KillRoutines(kMusicStartTag);
    Audio::Current().StopMusic();
}

void SoundManager::UpdateSoundMute() {
    const OptionData& options = DataManager::GameData().userData.optionData;
    // The options say what is on, the setters what is muted, hence the negation.
    SetBGMMute(!options.isBGM);
    SetSFXMute(!options.isSFX);
}

void SoundManager::SetBGMMute(bool mute) {
    Audio::Current().SetMusicMuted(mute);
}

void SoundManager::SetSFXMute(bool mute) {
    Audio::Current().SetEffectsMuted(mute);
}

void SoundManager::SetSoundMute(bool mute) {
    SetBGMMute(mute);
    SetSFXMute(mute);
}

// Only the music's mute decides: with music on and effects muted, both end up muted. The saved
// switches are not changed, so UpdateSoundMute brings their state back.
bool SoundManager::OnToggleSound() {
    SetSoundMute(!IsBGMMute());
    return IsBGMMute();
}

bool SoundManager::IsBGMMute() {
    return Audio::Current().IsMusicMuted();
}

bool SoundManager::IsSoundEffectMute() {
    return Audio::Current().AreEffectsMuted();
}

void SoundManager::SetBGMVolume(float volume) {
    Audio::Current().SetMusicVolume(volume);
}

void SoundManager::SetSoundVolume(float volume) {
    Audio::Current().SetEffectsVolume(volume);
}

void SoundManager::SetBGMPitch(float pitch) {
    Audio::Current().SetMusicPitch(pitch);
}

// The name of the clip, not the sound's key in the table; empty when no music is on.
std::string SoundManager::GetBGMName() {
    const AudioClip* clip = Audio::Current().Music();
    return clip ? clip->name : "";
}

// Loaded and started whatever the mute, so that switching the music on is heard at once.
void SoundManager::PlayMusic(const TableSoundData& row, float delay, bool loop) {
    Audio& audio = Audio::Current();
    const AudioClip* clip = audio.FindClip(row.clip);
    if (clip && clip == audio.Music()) return;
    KillRoutines(kMusicStartTag);
    audio.StopMusic();
    // Checked after the stop, so music whose clip is missing still silences the piece before it.
    if (!clip) return;
    // Takes the volume by value, as the row may be gone by the time the delay is over.
    Run(After(delay, [&audio, clip, volume = row.volum, loop] { audio.PlayMusic(*clip, volume, loop); }),
        kMusicStartTag);
}

void SoundManager::PlayOneShot(const TableSoundData& row, float delay) {
    const AudioClip* clip = Audio::Current().FindClip(row.clip);
    PlayOneShot(row, clip, clip && row.limit > 0 ? &SoundPlayOnShotDic[row.Key] : nullptr, delay);
}

void SoundManager::PlayOneShot(const TableSoundData& row, const AudioClip* clip, std::vector<double>* endTimes,
                               float delay) {
    // Comes before the count, so a muted effect takes none of the limit.
    if (!clip || IsSoundEffectMute()) return;
    if (endTimes) {
        // With a limit of 2, ends at 10.0 and 10.5 and the time at 10.0, the first is dropped, one
        // remains, and the new copy plays. At 9.9 both would still count and the new copy would be
        // skipped, not queued.
        std::erase_if(*endTimes, [](double end) { return end <= Time::Now(); });
        if (std::ssize(*endTimes) >= row.limit) return;
        endTimes->push_back(Time::Now() + clip->seconds);
    }
    // Most effects sound at once (every attack has one); only a delayed one needs a routine to wait in.
    if (delay <= 0) return Audio::Current().PlayEffect(*clip, row.volum);
    // Runs without a tag, so OnStopBGM leaves delayed effects alone.
    Run(After(delay, [clip, volume = row.volum] { Audio::Current().PlayEffect(*clip, volume); }));
}
