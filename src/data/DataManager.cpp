/*
 * Owns the player's state and brings it up after the tables, from which a new game takes its
 * starting values. The save loop runs as a routine under one tag, so that a new request can
 * replace the running loop. The constructor also connects the saved zone to the game clock.
 */
#include "data/DataManager.h"

#include "core/CoreLinks.h"
#include "core/time/UtilTime.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"
#include "data/tables/TableDocument.h"
#include "engine/platform/Device.h"
#include "engine/routines/Routines.h"

namespace {

constexpr std::string_view TABLE_NAME = "table_data";
constexpr std::string_view saveDataCoroutineTag = "saveData";
constexpr float kSaveIntervalSeconds = 5;

// Only this loop stamps `offlineTime`, so that the stamp stands still for as long as the game does.
Routine CorSaveData(float delay) {
    // Only the first pass waits for `delay`: with 3, the loop saves at about 3, 8 and 13 seconds.
    for (;; delay = 0) {
        co_await Seconds(delay);
        GameData& gameData = DataManager::GameData();
        GameData_User_Extensions::StampOfflineTime(gameData.userData, gameData.IntervalTime);
        gameData.userData.playTime = gameData.IntervalTime;
        gameData.SaveData();
        co_await Seconds(kSaveIntervalSeconds);
    }
}

}  // namespace

DataManager::DataManager() : gameData(std::make_unique<::GameData>()) {
    // Asks for the user data at each call, so a newly loaded save's zone applies at once.
    CoreLinks::Current().localTimeOffset = [] { return UserData().localTimeOffset.AsSpan(); };
}

DataManager::~DataManager() = default;

UserData& DataManager::UserData() {
    return GameData().userData;
}

StageData& DataManager::StageData() {
    return UserData().stageData;
}

OptionData& DataManager::OptionData() {
    return UserData().optionData;
}

eDataResult DataManager::Initialize() {
    InitializeTableData();
    return InitializeGameData();
}

void DataManager::InitializeTableData() {
    if (!areTablesLoaded) InitializeTableData(TableDocument::FromFolder(Device::Current().AssetFolder() / TABLE_NAME));
}

void DataManager::InitializeTableData(const TableDocument& document) {
    // Counted before loading, so that a load that throws midway still changes the number.
    ++tableLoads;
    Load(document);
    InfiniteDataManager::Instance()->OnCaching();
    areTablesLoaded = true;
}

eDataResult DataManager::InitializeGameData() {
    gameData->LoadData();
    // Checked before `BringUp`, which saves: a refused save is not written over here.
    if (GlobalData::IsGuidCheck() && !gameData->CheckGUID()) return eDataResult::NotEqualsGUI;
    gameData->BringUp();
    return eDataResult::Success;
}

void DataManager::SaveData(float delay) {
    // Ends the running loop first, or two loops would save side by side.
    Routines::Kill(saveDataCoroutineTag);
    Routines::Run(CorSaveData(delay), saveDataCoroutineTag);
    GameData().SaveData();
}

void DataManager::NewGameData() {
    GameData() = {};
}

void DataManager::DestoryGameData() {
    NewGameData();
    GameData().DeleteData();
}
