/*
 * Registers commands that put an item on the merge board, set the level of a factory line or buy
 * the lines one after another. The last two share SetLevel, which brings the values that depend on
 * the level up to date before it sends the event. Lines are reached through the list in GameData,
 * which grows while they are being bought.
 */
#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/merge/MergeData.h"
#include "debug/cheats/CheatSystem.h"
#include "factory/merge/board/MergeDramatic.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/board/StageStateMerge.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/toasts/UIToastManager.h"

namespace {
namespace Lines = FactoryDataExtensions;

// Places the item of the table row with this index on a random empty cell. A full board shows a
// toast instead, and an index that no row has does nothing.
void CreateMergeItem(int index) {
    GameData& game = DataManager::GameData();
    const auto cell = game.GetRandomEmptySlotData();
    if (!cell) {
        const std::string boardIsFull = LocalizeManager::Localize(TableKeys::Localize_ToastMassage01);
        return UIToastManager::Instance()->SetToastText(boardIsFull)->OnBuild();
    }
    for (const TableMergeData& row : DataManager::Instance()->TableMergeDictionary) {
        if (row.index != index) continue;
        const StageStateMerge* board = StageStateMerge::Find();
        // The effect is played only when a board and its slot are found; the item is added to the
        // data either way.
        if (const MergeSlot* slot = board ? board->GetMergeSlot(cell->cellPosition) : nullptr) {
            slot->MergeDramatic->Dramatic_New(ResourceManager::GetSprite(row.spriteName));
        }
        game.MergeItemList().emplace_back(std::make_shared<MergeItemData>(row.Key))->cellPosition = cell->cellPosition;
        return GameStateManager::Instance()->OnRenewal();
    }
}

void SetLevel(const std::shared_ptr<FactoryLineData>& line, int level) {
    line->level = level;
    // The best level never drops: setting a line from 30 to 10 leaves it at 30.
    line->bestLevel = std::max(line->bestLevel, level);
    // Asked before UpdateGradeLevel changes the grade, and kept because the event at the end
    // reports it.
    const bool isGradeUp = Lines::IsGradeLevelUp(*line);
    if (isGradeUp) Lines::UpdateGradeLevel(*line);
    line->productSecond = Lines::GetFactoryLineProductSecond(*line);
    Lines::UpdateSkinCostumeData(*line);
    Lines::UpdateSkinMachineData(*line);
    // Runs after the line's own values are set and before the event, so that listeners find the
    // new state.
    DataManager::GameData().UpdateFactoryLineListAbility();
    EventManager::Instance()->OnEvent(
        eGameState::World, EventMessage::Create(eMessage::OnFactoryLineLevelUp).SetData(line).SetBool(isGradeUp));
}

void FactoryLineUpgrade(int index, int level) {
    const auto& lines = DataManager::GameData().FactoryLineDataList();
    // An index outside the list is ignored. std::ssize gives a signed size, which compares
    // properly with an int.
    if (index >= 0 && index < std::ssize(lines)) SetLevel(lines[index], level);
}

void UnlockFactoryLineAll(int level) {
    GameData& game = DataManager::GameData();
    // By index: each purchase appends the next line.
    for (std::size_t i = 0; i < game.FactoryLineDataList().size(); ++i) {
        // A copy of the shared pointer, not a reference into the list, which may move its elements
        // when the next line is appended.
        const auto line = game.FactoryLineDataList()[i];
        if (Lines::IsBuy(*line)) continue;
        const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(line->Key);
        if (!row) return;
        Lines::SetPurchaseFactory(*line);
        Lines::InitializeMachineData(*line);
        Lines::UpdateSkinCostumeData(*line);
        // Assigned, not added, so the player ends with the level given by the last line bought.
        game.userData.level = row->addUserLevel;
        if (game.IsFullFactoryLine()) return;

        // The line appended here is the one the loop comes to next. An empty key appends nothing,
        // and the loop ends when the list runs out.
        if (!row->nextFactoryLineKey.empty()) game.AddFactoryLine(row->nextFactoryLineKey);
        EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnFactoryLinePurchace).SetData(line));
        // Without a number, or with one below 1, the lines are set to level 1.
        SetLevel(line, std::max(level, 1));
        GameStateManager::Instance()->OnRenewal(eGameState::World);
    }
}
}  // namespace

void Cheats::AddFactory() {
    Add("CreateMergeItem", CreateMergeItem);
    Add("FactoryLineUpgrade", FactoryLineUpgrade);
    Add("UnlockFactoryLineAll", UnlockFactoryLineAll);
}
