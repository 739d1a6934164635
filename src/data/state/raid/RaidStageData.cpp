/*
 * Works out which raid the player is on and turns its table rows and level into a boss element, a
 * jewel kind, a world stage and the gold for a win. OnStart_Raid fills the saved raid list first,
 * and the other functions rely on its order, because raidIndex is both a position in that list and
 * an offset from the first raid number. The stage follows the current raid and its level, and the
 * gold follows that stage. Raid results are logged separately, to decide when a comeback package
 * is offered.
 */
#include "data/state/raid/RaidStageData.h"

#include <algorithm>
#include <array>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/serial/Archive.h"

using namespace TableKeys;

namespace {

constexpr int kFirstRaidNum = static_cast<int>(eRaidType::Hydragon);
// Entry i belongs to raid number 1001 + i, so the order has to follow eRaidType. The length of
// this array is also the number of raids that OnStart_Raid sets up.
constexpr std::array kUnlockStageKeys = {Define_RAID_BUTTON_UNLOCK_STAGE, Define_RAID_UNLOCKSTAGE_FROZEN,
                                         Define_RAID_UNLOCKSTAGE_FIRE};

std::string_view FirstStageKey(eRaidType type) {
    switch (type) {
        case eRaidType::FrostQueen: return Define_RAID_HP_MONSTERSTAGE_FROZEN;
        case eRaidType::MagmaLord: return Define_RAID_HP_MONSTERSTAGE_FIRE;
        default: return Define_RAID_HP_MONSTERSTAGE;
    }
}

// A raid package's shop row names its raid by `index`.
bool IsOnSale(const std::shared_ptr<ShopRaidPackageData>& package) {
    // All three must hold: the package still has a shop row, the raid that the row names has a
    // record, and the package can still be bought.
    const auto* row = DataManager::GetTableShopData(package->Key);
    return row && DataManager::GameData().GetRaidStageData(static_cast<eRaidType>(row->index)) &&
           ShopPackageDataExtensions::IsPurchasable(*package);
}

}  // namespace

void RaidStageData::Serialize(Archive& archive) {
    archive.Field("num", num);
    archive.Field("level", level);
    archive.Field("unlockStage", unlockStage);
    archive.Field("resultList", resultList);
}

namespace GameData_Raid_Extensions {

eRaidType GetRaidType(const RaidStageData& raid) {
    return static_cast<eRaidType>(raid.num);
}

eElemental GetElemetalType(const RaidStageData& raid) {
    const auto* boss = DataManager::GetTableMonsterData(raid.num, static_cast<int>(eMonsterType::WorldBoss));
    // A boss without a table row counts as Normal, which ToCoinType then turns into the cold
    // jewel.
    return boss ? ElementalData(boss->elementalKey).GetElementalType() : eElemental::Normal;
}

eCoinType GetCoinType(const RaidStageData& raid) {
    return ToCoinType(GetElemetalType(raid));
}

eCoinType ToCoinType(eElemental elemental) {
    switch (elemental) {
        case eElemental::Fire: return eCoinType::RaidFireJewel;
        case eElemental::Poision: return eCoinType::RaidPoisionJewel;
        default: return eCoinType::RaidColdJewel;
    }
}

void AddResult(RaidStageData& raid, bool isSuccess) {
    // The whole package list is checked, not just the package of this raid, so one package on sale
    // is enough to log results for any raid.
    if (std::ranges::any_of(DataManager::UserData().shopRaidPackageDataList, IsOnSale))
        raid.resultList.push_back(isSuccess);
}

bool IsShowPackage(const RaidStageData& raid) {
    // Loss, loss, win, directly after one another and at any place in the list. Win, loss, loss,
    // win matches; loss, win, loss, win does not. Later results do not undo a match.
    constexpr std::array kComeback = {false, false, true};
    return !std::ranges::search(raid.resultList, kComeback).empty();
}

}  // namespace GameData_Raid_Extensions

void GameData::InitializeData_Raid() {
    RaidBossState = eBossState::None;
    RaidBoosterData.startTime = UtilTime::Now();
    RaidBoosterData.duration = kModeBoosterSeconds;
    CurrentRaidWave = 1;
    CurrentRaidMP = static_cast<float>(GameData_User_Extensions::GetMaxMp(userData));
}

void GameData::OnStart_Raid() {
    auto& raids = userData.raidDataList;
    for (int i = 0; i < std::ssize(kUnlockStageKeys); ++i) {
        // The list grows by one record at a time, so a save with one raid keeps it and gains 1002
        // and 1003 here. Without this the index below would run past the end.
        if (i == std::ssize(raids))
            raids.push_back(std::make_shared<RaidStageData>(RaidStageData{.num = kFirstRaidNum + i}));
        // Taken from the table on each start, so a changed unlock stage also reaches old saves.
        raids[i]->unlockStage = DataManager::GetDefineInt(kUnlockStageKeys[i]);
    }
}

int GameData::CurrentRaidNum() const {
    // Index 0 is raid 1001 and index 2 is raid 1003.
    return ClampedSum(userData.raidIndex, kFirstRaidNum);
}

eRaidType GameData::CurrentRaidType() const {
    return static_cast<eRaidType>(CurrentRaidNum());
}

std::shared_ptr<RaidStageData> GameData::CurrentRaidData() {
    const auto& raids = userData.raidDataList;
    // A stale index is put back to the first raid in the user data itself, which is why this
    // method is not const. An empty list still gives null.
    if (userData.raidIndex < 0 || userData.raidIndex >= std::ssize(raids)) userData.raidIndex = 0;
    return raids.empty() ? nullptr : raids[userData.raidIndex];
}

std::shared_ptr<RaidStageData> GameData::GetRaidStageData(eRaidType raidType) const {
    const auto found = std::ranges::find(userData.raidDataList, static_cast<int>(raidType), &RaidStageData::num);
    return found == userData.raidDataList.end() ? nullptr : *found;
}

int GameData::GetRaidTotalLevel() const {
    int total = 0;
    for (const auto& raid : userData.raidDataList) Increase(total, raid->level);
    return total;
}

int GameData::GetRaidToWorldStage() const {
    // Held in 64 bits so that the product with the level cannot overflow an int before the sum is
    // clamped. With a first stage of 100 and 10 stages per level, level 1 gives 100 and level 3
    // gives 120.
    const int64_t stagesPerLevel = DataManager::GetDefineInt(Define_RAID_HP_MONSTERSTAGE_INCREASE);
    return ClampedSum(DataManager::GetDefineInt(FirstStageKey(CurrentRaidType())),
                      stagesPerLevel * ClampedDifference(CurrentRaidLevel, 1));
}

Infinite GameData::GetRaidRewardGold() const {
    return InfiniteDataManager::GetMonsterGoldUnbounded(GetRaidToWorldStage()) *
           GameData_User_Extensions::GetGoldBonusRate(userData, eAddGoldType::All);
}
