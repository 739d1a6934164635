/*
 * Stores the pieces of the merge board and works out what follows from them: the step of a stone,
 * the count of stones by key, and the pace and price of the automatons. Stones and waiting reward
 * stones keep only the key of their row, so a changed table changes their step as well. The
 * automaton functions start from the saved level and take their tuning from defines. LevelUp()
 * neither checks the maximum nor charges the price; its caller has to use IsMaxLevel() and
 * GetUpgradePrice() first.
 */
#include "data/state/merge/MergeData.h"

#include <algorithm>
#include <cmath>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/serial/Archive.h"

namespace {

// 0 stands for a key that has no row.
int GetStepOfRow(std::string_view key) {
    const auto* row = DataManager::GetTableMergeData(key);
    return row ? row->step : 0;
}

// Divides the default time once for each upgrade: a default of 10 and a divisor of 2 give 10 / 8 =
// 1.25 after three upgrades. The divisor must be above 1 for the time to shrink.
float GetDurationAfter(float upgrades) {
    return DataManager::GetDefineValue(TableKeys::Define_AUTO_TIME_DEFAULT) /
           std::pow(DataManager::GetDefineValue(TableKeys::Define_AUTO_TIME_DECREASE), upgrades);
}

}  // namespace

MergeSlotData::MergeSlotData(Vec2Int cell, bool isNew) : isNew(isNew), cellPosition(cell) {}

void MergeSlotData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("isNew", isNew);
    archive.Field("cellPosition", cellPosition);
}

// The new Guid tells apart stones that share a key. A default-constructed stone has none until one
// is read or assigned.
MergeItemData::MergeItemData(std::string_view key) : Guid(Random::Guid()) {
    Key = key;
}

void MergeItemData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("cellPosition", cellPosition);
    archive.Field("Guid", Guid);
    archive.Field("isShow", isShow);
}

void AutoMergeData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("level", level);
}

int MergeRewardStoneData::GetStep() const {
    return GetStepOfRow(Key);
}

// Writes the key itself, because this type has no IGameData base to do it.
void MergeRewardStoneData::Serialize(Archive& archive) {
    archive.Field("Key", Key);
    archive.Field("curCount", curCount);
    archive.Field("maxCount", maxCount);
}

namespace GameData_MergeSlot_Extensions {

bool IsValid(const MergeSlotData& slot, int x, int y) {
    return slot.cellPosition == SerializeVector2Int(x, y);
}

}  // namespace GameData_MergeSlot_Extensions

namespace GameData_MergeItem_Extensions {

int GetStep(const MergeItemData& stone) {
    return GetStepOfRow(stone.Key);
}

bool IsValid(const MergeItemData& stone, int x, int y) {
    return stone.cellPosition == SerializeVector2Int(x, y);
}

// Keys "a", "b", "a" are first counted as a: 2, b: 1 and then sorted to b, a. No stones give an
// empty list.
std::vector<MergeItemRewardData> GetRewardList(const RecordList<MergeItemData>& stones) {
    std::vector<MergeItemRewardData> counts;
    for (const auto& stone : stones) {
        const auto found = std::ranges::find(counts, stone->Key, &MergeItemRewardData::Key);
        if (found == counts.end()) {
            counts.push_back({stone->Key, 1});
        } else {
            ++found->Amount;
        }
    }
    GameData_MergeItemRewardData_Extensions::SortList(counts);
    return counts;
}

}  // namespace GameData_MergeItem_Extensions

namespace GameData_MergeItemRewardData_Extensions {

// Keys are compared as text, so "9" comes before "10"; the order matches the numbers only for keys
// of equal length.
void SortList(std::vector<MergeItemRewardData>& list) {
    std::ranges::sort(list, std::greater(), &MergeItemRewardData::Key);
}

}  // namespace GameData_MergeItemRewardData_Extensions

namespace GameData_AutoMergeData_Extensions {

float GetDuration(const AutoMergeData& automaton) {
    // Super merge replaces the interval altogether, so the automaton's level has no influence
    // while it lasts.
    if (GameData_User_Extensions::IsSuperMerge(DataManager::UserData())) {
        return DataManager::GetDefineValue(TableKeys::Define_SUPERAUTOMERGE_INTERVAL);
    }
    return GetCurrentDuration(automaton);
}

float GetCurrentDuration(const AutoMergeData& automaton) {
    // Level 1 means no upgrades and thus the default time.
    return GetDurationAfter(static_cast<float>(automaton.level) - 1);
}

float GetNextLevelDuration(const AutoMergeData& automaton) {
    // The next level has had exactly as many upgrades as the present level's number, hence no - 1.
    return GetDurationAfter(static_cast<float>(automaton.level));
}

int GetUpgradePrice(const AutoMergeData& automaton) {
    // The price grows in a straight line from level 1: with a default of 100 and an increase of
    // 50, level 3 costs 200, or 180 if that is the maximum.
    const float price =
        DataManager::GetDefineValue(TableKeys::Define_AUTO_GEM_DEFAULT) +
        DataManager::GetDefineValue(TableKeys::Define_AUTO_GEM_INCREASE) * (static_cast<float>(automaton.level) - 1);
    return SaturateCast<int>(std::min(price, DataManager::GetDefineValue(TableKeys::Define_AUTO_GEM_MAX)));
}

bool IsMaxLevel(AutoMergeData& automaton) {
    const int maxLevel = DataManager::GetDefineInt(TableKeys::Define_AUTO_MAXLV);
    // The level is corrected before the comparison, so a saved level 12 with a maximum of 10
    // becomes 10 and counts as reached. This write is why the parameter is not const.
    automaton.level = std::min(automaton.level, maxLevel);
    return automaton.level == maxLevel;
}

void LevelUp(AutoMergeData& automaton) {
    automaton.level = SaturateAdd(automaton.level, 1);
}

}  // namespace GameData_AutoMergeData_Extensions
