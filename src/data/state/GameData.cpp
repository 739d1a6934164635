// Bringing the player's state up: loading, a new game's values, the start steps, and the cloud load.
#include "data/state/GameData.h"

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/DataHooks.h"
#include "data/state/save/SaveFile.h"
#include "data/state/unit/CharacterData.h"
#include "data/state/user/OfflineRewardDue.h"
#include "data/state/user/UserExtensions.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/serial/Archive.h"

// Three states come back as themselves; any other, including one added later, counts as `World`.
eGameState GameData::GetCurrentBattleState() const {
    switch (CurrentGameState) {
        case eGameState::Raid:
        case eGameState::Colosseum:
        case eGameState::BossChallenge: return CurrentGameState;
        default: return eGameState::World;
    }
}

// The order matters: a new game gets its values before the start steps work on them, and the save
// then records both, with any gold paid on the way, before the two checks run.
void GameData::BringUp() {
    Initialize();
    OnStart();
    SaveData();
    OnVersionCheck();
    OnTeachingCheck();
}

// True only when the values of a new game were filled in. The mark is part of the user data and is
// set after the filling, so a state that carries it keeps its values.
bool GameData::Initialize() {
    if (userData.isStart) return false;
    InitializeData();
    userData.isStart = true;
    return true;
}

void GameData::InitializeData() {
    InitializeData_User();
    InitializeData_Booster();
    InitializeData_World();
    InitializeData_Merge();
    InitializeData_Training();
    InitializeData_Skin();
    InitializeData_Item();
    InitializeData_Factory();
    InitializeData_Skill();
    InitializeData_Shop();
    InitializeData_Option();
    InitializeData_Raid();
}

void GameData::InitializeData_User() {
    using namespace TableKeys;
    UserData& user = userData;
    // The game clock adds this offset, so it has to be in place before any time is stamped.
    if (user.localTimeOffset.Ticks <= 0)
        user.localTimeOffset.Ticks = TimeSpan::FromMinutes(Device::Current().UtcOffsetMinutes()).Ticks();
    user.startTime = UtilTime::Now();
    user.systemLanguage = ToSystemLanguage(Device::Current().Language());

    // A new game passes through every migration, and gets its boss tickets from one of them.
    user.versionCode = 1;
    user.level = 1;
    const int startGold = DataManager::GetDefineInt(Define_START_GOLD);
    // The best amounts start level with the gold itself.
    user.gold = user.bestGold = startGold;
    user.gold_inf = user.bestGold_inf = startGold;
    user.jewel = DataManager::GetDefineInt(Define_START_JEWEL);
    user.piece = GameData_User_Extensions::GetNormalPieceMaxCount(user);
    user.highPiece = DataManager::GetDefineInt(Define_START_HIGH_PIECE);
    user.helmetCoin = DataManager::GetDefineInt(Define_START_HELMET_COIN);
    user.weaponCoin = DataManager::GetDefineInt(Define_START_WEAPON_COIN);
    user.mp = DataManager::GetDefineInt(Define_MANA_MAX);
    user.medal = SaturateCast<uint64_t>(DataManager::GetDefineValue(Define_START_MEDAL));
    user.discoveryMergeItemStep = 1;
    user.maxOfflineSecond = static_cast<float>(DataManager::GetDefineInt(Define_OFFLINE_MAX_SECOND));
    user.raidTicket = DataManager::GetDefineInt(Define_RAID_TICKET_START_COUNT);
    GameData_User_Extensions::InitializePvP(user);
    // Held outside `userData`, the only part that is saved, so loading a save does not bring it
    // back.
    mergeCollectionBonus = 1;
}

void GameData::InitializeData_Option() {
    // Replaces the whole record, so options not named here return to their defaults.
    userData.optionData = {.isBGM = true, .isSFX = true, .isText = true};
}

// Runs at every bring-up, for new and loaded games alike, so each step must bear being repeated on
// the same save.
void GameData::OnStart() {
    OnStart_User();
    OnStart_Merge();
    OnStart_Training();
    OnStart_World();
    OnStart_Shop();
    OnStart_Gear();
    OnStart_Tutorial();
    OnStart_Skin();
    OnStart_Item();
    OnStart_Factory();
    OnStart_Quest();
    OnStart_Raid();
    OnStart_Pass();
    OnStart_Relic();
    OnStart_BossChallenge();
}

void GameData::OnStart_User() {
    // The last run ended with a time-away popup open: its gold is paid now, once.
    OfflineRewardDue::PayAll(userData);
    GameData_User_Extensions::SetMergeCollectionBonus(userData);
    // The save loop hands this stamp to `StampOfflineTime` and copies it to `playTime`, so it has
    // to be set before that loop first runs.
    IntervalTime = UtilTime::Now();
}

bool GameData::InitializeCloudLoad() {
    auto cloud = SaveFile::ParseCloudText(DataHooks::Current().GetCloudText(KEY_USER));
    // Nothing has been touched yet: with unusable cloud text the current game goes on as it was.
    if (!cloud) return false;

    *this = {};
    // Moved in after the reset, which also clears what lies outside the user data, such as the
    // character records of the game being replaced.
    userData = std::move(*cloud);
    // This install takes over the cloud save's id; otherwise `CheckGUID` would refuse the save at
    // the next start.
    GlobalData::SetGuid(userData.guid);
    GlobalData::StampCloudLoadTime();
    SaveFile::Current().ExpireCopy();
    BringUp();
    return true;
}

void GameData::SaveData() const {
    // While the lock is on, a request to save is dropped, not put off.
    if (!IsLockSaveData) SaveFile::Current().Save(userData);
}

void GameData::LoadData() {
    // Replaces the user data alone; the members around it keep their values until `BringUp`.
    userData = SaveFile::Current().Load();
}

void GameData::DeleteData() {
    SaveFile::Current().Delete();
    // These marks live in the preferences, so they would outlast the save and carry over into the
    // next game.
    for (const char* key : {"TutorialStateLog", "RequestReview", "Prologue"}) Preferences::DeleteKey(key);
}

bool GameData::CheckGUID() {
    // A save without an id is adopted by this install and passes; only one that carries a
    // different id fails.
    if (userData.guid.empty()) userData.guid = GlobalData::Guid();
    return userData.guid == GlobalData::Guid();
}

std::string GameData::SaveToCloudJson() const {
    // Writes the same part that `InitializeCloudLoad` puts back.
    return Archive::ToJson(userData);
}

void GameData::AddCharacterData(const std::shared_ptr<CharacterData>& data) {
    // The entry shares ownership of the record. `emplace` does not overwrite an entry already
    // stored under that id.
    CharacterDataDic.emplace(data->Guid, data);
}

std::shared_ptr<RobokingData> GameData::GetRobokingData() {
    // Made at the first request, then shared until the state is reset. The `::` is needed because
    // the member hides the type of the same name.
    if (!RobokingData) RobokingData = std::make_shared<::RobokingData>();
    return RobokingData;
}

// The record may be gone when this returns, so a caller without a share in it must not use `data`
// afterwards.
void GameData::RemoveCharacterData(const CharacterData& data) {
    // The entry may be the record's last owner, so its key must not be read from the record while it is erased.
    CharacterDataDic.erase(std::string(data.Guid));
}
