// The merge board as a whole: how it grows, what lies where, and its repair at the start.
#include "data/state/GameData.h"

#include <algorithm>
#include <array>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/training/TrainingData.h"
#include "engine/base/Math.h"

namespace {

// The cells in the order in which they become slots.
constexpr std::array<Vec2Int, 20> MergeCellPositionBoard = {{
    {0, 0},  {0, 1},  {1, 0}, {1, 1}, {2, 0}, {2, 1},  {1, 2}, {0, 2}, {2, 2}, {1, -1},
    {0, -1}, {2, -1}, {3, 0}, {3, 1}, {3, 2}, {3, -1}, {2, 3}, {0, 3}, {1, 3}, {3, 3},
}};

// The columns or rows that the slots span; cell 0 always counts.
SerializeRengeInt GetExtent(const RecordList<MergeSlotData>& slots, int SerializeVector2Int::*axis) {
    // Starting both ends at 0 is what makes cell 0 count, and an empty list gives the start 0 and
    // the length 1. Rows from -1 to 2 give the start -1 and the length 4.
    int first = 0;
    int last = 0;
    for (const auto& slot : slots) {
        first = std::min(first, slot->cellPosition.*axis);
        last = std::max(last, slot->cellPosition.*axis);
    }
    // The 1.0 moves the sum to double, so that extreme positions from a save cannot overflow int
    // before the cast limits the result.
    return {first, SaturateCast<int>(1.0 + last - first)};
}

}  // namespace

// Appends without looking at what is there, so the slot list must be empty, or the same cells
// would be added twice.
void GameData::InitializeData_Merge() {
    const float count = DataManager::GetDefineValue(TableKeys::Define_MERGE_SLOT_DEFAULT);
    // Compared as a float, so a fraction rounds up: 2.5 gives three slots. A count above the
    // table's length stops at its end.
    for (size_t i = 0; i < MergeCellPositionBoard.size() && static_cast<float>(i) < count; ++i) {
        userData.mergeSlotList.push_back(std::make_shared<MergeSlotData>(MergeCellPositionBoard[i], false));
    }
}

void GameData::OnStart_Merge() {
    const auto& rows = DataManager::Instance()->TableMergeDictionary;
    // With an empty table each stone would count as unknown and be erased below, and back() needs
    // at least one row.
    if (rows.empty()) return;

    auto& stones = userData.mergeItemList;
    for (const auto& stone : stones) {
        // Has to happen before the erase, which would otherwise drop the stones without a key.
        if (stone->Key.empty()) stone->Key = rows.back().Key;
    }
    std::erase_if(stones, [&](const auto& stone) { return !rows.Find(stone->Key); });

    auto& slots = userData.mergeSlotList;
    // The lower bound of 0 matters: a negative maximum would keep the loop running after the last
    // slot is gone, when back() is no longer allowed.
    const int maxSlots = std::max(0, DataManager::GetDefineInt(TableKeys::Define_MERGE_SLOT_MAX));
    while (std::ssize(slots) > maxSlots) {
        // The stone goes before its slot, because the slot still tells which cell to clear. On an
        // empty cell the lookup gives null, which matches no stone.
        std::erase(stones, GetMergeItemData(slots.back()->cellPosition));
        slots.pop_back();
    }

    // Sets both extents from the repaired slots, so they are equal and the start does not look
    // like a growth of the board.
    ReflashCellSize(PrevRangeWidth, PrevRangeHeight);
    ReflashCellSize(userData.RangeMergeWidth, userData.RangeMergeHeight);
}

RecordList<MergeItemData>& GameData::MergeItemList() {
    return userData.mergeItemList;
}

RecordList<MergeSlotData>& GameData::MergeSlotList() {
    return userData.mergeSlotList;
}

SerializeRengeInt GameData::RangeWidth() const {
    return userData.RangeMergeWidth;
}

SerializeRengeInt GameData::RangeHeight() const {
    return userData.RangeMergeHeight;
}

// Null for an empty cell, which GetEmptySlotDataList() relies on.
std::shared_ptr<MergeItemData> GameData::GetMergeItemData(Vec2Int cell) const {
    return FindFirst(userData.mergeItemList, [cell](const auto& stone) {
        return GameData_MergeItem_Extensions::IsValid(stone, cell.x, cell.y);
    });
}

// More than a lookup: a cell without a slot gets one, marked as new and appended to the saved
// list. The extents are not recalculated here.
std::shared_ptr<MergeSlotData> GameData::GetMergeSlotData(Vec2Int cell) {
    auto found = FindFirst(userData.mergeSlotList, [cell](const auto& slot) {
        return GameData_MergeSlot_Extensions::IsValid(slot, cell.x, cell.y);
    });
    return found ? found : userData.mergeSlotList.emplace_back(std::make_shared<MergeSlotData>(cell));
}

void GameData::SetMergeSlotData(int count) {
    // Without this limit the loop would never end for a count above the table's length, since
    // AddMergeSlotData() adds nothing once the table is used up. A count below the present number
    // changes nothing.
    const int reachable = std::min(count, static_cast<int>(MergeCellPositionBoard.size()));
    while (std::ssize(userData.mergeSlotList) < reachable) AddMergeSlotData();
}

void GameData::AddMergeSlotData() {
    auto& slots = userData.mergeSlotList;
    if (slots.size() >= MergeCellPositionBoard.size()) return;

    // Several growths in a row are shown as one, from the extent before the first.
    if (IsEqualsMergeCellSize()) ReflashCellSize(PrevRangeWidth, PrevRangeHeight);
    // The number of slots is the index of the next cell, which assumes that the list follows the
    // table from its start. With nine slots the next is {1, -1}, which moves the first row from 0
    // to -1 and the height from 3 to 4.
    slots.push_back(std::make_shared<MergeSlotData>(MergeCellPositionBoard[slots.size()]));
    // Only the current extent moves; the previous one stays behind, and this difference is how
    // IsEqualsMergeCellSize() notices the growth.
    ReflashCellSize(userData.RangeMergeWidth, userData.RangeMergeHeight);
}

// Lengths are enough as long as slots are only added: a new column or row on either side makes the
// length grow.
bool GameData::IsEqualsMergeCellSize() const {
    return PrevRangeWidth.langth == userData.RangeMergeWidth.langth &&
           PrevRangeHeight.langth == userData.RangeMergeHeight.langth;
}

// Writes into whichever pair the caller passes, so the same calculation serves both the previous
// and the current extent.
void GameData::ReflashCellSize(SerializeRengeInt& width, SerializeRengeInt& height) const {
    width = GetExtent(userData.mergeSlotList, &SerializeVector2Int::x);
    height = GetExtent(userData.mergeSlotList, &SerializeVector2Int::y);
}

RecordList<MergeSlotData> GameData::GetEmptySlotDataList() const {
    return FindAll(userData.mergeSlotList, [this](const auto& slot) { return !GetMergeItemData(slot.cellPosition); });
}

std::shared_ptr<MergeSlotData> GameData::GetRandomEmptySlotData() const {
    return ListExtensions::Random(GetEmptySlotDataList());
}

std::string GameData::GetCreateMergeKey(int step) const {
    const TrainingStoneData& training = *userData.trainingDataStone;
    // A step of 0 or less leaves the choice to the stone training. Below training level 1 the step
    // stays as it was passed.
    if (step <= 0 && training.level >= 1) {
        // The rate becomes a percentage for the draw: with 0.7, gradeStep1 comes up in 70 of 100
        // cases on average and gradeStep2 in the rest.
        step = Util::Math::IsProbability(Util::GetRateToPercent(training.rateStep1)) ? training.gradeStep1
                                                                                     : training.gradeStep2;
    }
    const auto* row = DataManager::GetTableMergeData(step);
    // A step that has no row yields the first merge key, so the caller still gets a key to create
    // a stone from.
    return row ? row->Key : DataManager::GetDefineName(TableKeys::Define_FIRST_MERGE_KEY);
}

bool GameData::IsShowMergeUpgradeBonus() const {
    return userData.isShowMergeBonus;
}
