// The merge board as it is saved: its slots, the stones on them, the stones still to place, and its two automatons.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SerializeTypes.h"
#include "data/enums/FactoryEnums.h"
#include "data/state/IGameData.h"

struct MergeSlotData final : IGameData {
    bool isNew = false;  // Not one of the starting slots.
    SerializeVector2Int cellPosition;

    MergeSlotData() = default;
    explicit MergeSlotData(Vec2Int cell, bool isNew = true);

    void Serialize(Archive& archive);
};

// A stone on the board; its key is its row of the merge table.
struct MergeItemData final : IGameData {
    SerializeVector2Int cellPosition;
    std::string Guid;
    bool isShow = false;

    MergeItemData() = default;
    explicit MergeItemData(std::string_view key);

    void Serialize(Archive& archive);
};

// The level of automatic stone creation, or of automatic merging.
struct AutoMergeData final : IGameData {
    int level = 1;

    void Serialize(Archive& archive);
};

// Stones won as a reward that wait to be placed.
struct MergeRewardStoneData final {
    std::string Key;
    int curCount = 0;
    int maxCount = 0;

    MergeRewardStoneData() = default;
    MergeRewardStoneData(std::string_view key, int amount) : Key(key), curCount(amount), maxCount(amount) {}

    int GetStep() const;

    void Serialize(Archive& archive);
};

// How many stones of one key a list holds.
struct MergeItemRewardData final {
    std::string Key;
    int Amount = 0;
};

namespace GameData_MergeSlot_Extensions {

// Whether the slot is that cell.
bool IsValid(const MergeSlotData& slot, int x, int y);

}  // namespace GameData_MergeSlot_Extensions

namespace GameData_MergeItem_Extensions {

int GetStep(const MergeItemData& stone);
// Whether the stone lies on that cell.
bool IsValid(const MergeItemData& stone, int x, int y);
// The stones counted by key, the highest key first.
std::vector<MergeItemRewardData> GetRewardList(const RecordList<MergeItemData>& stones);

}  // namespace GameData_MergeItem_Extensions

namespace GameData_MergeItemRewardData_Extensions {

void SortList(std::vector<MergeItemRewardData>& list);

}  // namespace GameData_MergeItemRewardData_Extensions

namespace GameData_AutoMergeData_Extensions {

// Seconds between two automatic actions: now, at this level without super merge, and at the next level.
float GetDuration(const AutoMergeData& automaton);
float GetCurrentDuration(const AutoMergeData& automaton);
float GetNextLevelDuration(const AutoMergeData& automaton);
// Jewels for the next level.
int GetUpgradePrice(const AutoMergeData& automaton);
// Also lowers a level that lies above the maximum.
bool IsMaxLevel(AutoMergeData& automaton);
void LevelUp(AutoMergeData& automaton);

}  // namespace GameData_AutoMergeData_Extensions
