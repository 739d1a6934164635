/*
 * Ties the saved stones to their views on the board for the merge tutorial. A cell leads to a
 * stone in the save, and that stone's Guid leads to its view.
 */
#include "tutorial/merge/MergeTutorialBoard.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "factory/merge/board/MergeDramatic.h"
#include "factory/merge/board/MergeItem.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/board/StageStateMerge.h"
#include "flow/ResourceManager.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"

namespace MergeTutorialBoard {

TutorialFocusObject* Section() {
    return TutorialManager::GetFocusObject("MergeSection");
}

void SetSectionTakesDrops(bool isTaking) {
    TutorialFocusObject* section = Section();
    // With no section or no collider this does nothing, so OnClose may call it even when OnEnter
    // closed the tutorial for want of a section.
    if (auto* collider = section ? section->GetNode()->GetComponent<Collider>() : nullptr)
        collider->SetEnabled(isTaking);
}

MergeItem* StoneOn(const StageStateMerge& board, Vec2Int cell) {
    const auto stone = DataManager::GameData().GetMergeItemData(cell);
    return stone ? board.GetMergeItem(stone->Guid) : nullptr;
}

void MakeStone(Vec2Int cell, const std::string& key) {
    GameData& game = DataManager::GameData();
    const auto stone = std::make_shared<MergeItemData>(key);
    stone->cellPosition = cell;
    const StageStateMerge* board = StageStateMerge::Find();
    const MergeSlot* slot = board ? board->GetMergeSlot(cell) : nullptr;
    const TableMergeData* row = DataManager::GetTableMergeData(key);
    // Only the effect depends on the slot and the table row; the stone is added without them too.
    if (slot && row) slot->MergeDramatic->Dramatic_New(ResourceManager::GetSprite(row->spriteName));
    // The stone is listed and the piece spent before OnRenewal, so that whatever it refreshes
    // finds both changes made.
    game.MergeItemList().push_back(stone);
    --game.userData.piece;
    GameStateManager::Instance()->OnRenewal();
}

}  // namespace MergeTutorialBoard
