/*
 * Ties a pooled view to a stone's saved data and its table row, then brings picture, visibility,
 * scale and place in line with the board. The board calls OnEnter for each stone on every renewal,
 * so all of this must bear repeating.
 */
#include "factory/merge/board/MergeItem.h"

#include "data/DataManager.h"
#include "data/state/merge/MergeData.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "factory/merge/board/ItemDragAndDrop.h"
#include "factory/merge/board/StageStateMerge.h"

REGISTER_COMPONENT(MergeItem);

MergeItem* MergeItem::Dragged() {
    Node* selected = ItemDragAndDrop::Selected();
    return selected ? selected->GetComponent<MergeItem>() : nullptr;
}

void MergeItem::OnEnter(std::shared_ptr<::MergeItemData> stone) {
    MergeItemData = std::move(stone);
    TableMergeData = DataManager::GetTableMergeData(MergeItemData->Key);
    OnRenewal();
}

void MergeItem::OnRenewal() {
    if (!MergeItemData) return;
    if (TableMergeData) Picture->SetSprite(TableMergeData->spriteName);

    const StageStateMerge* board = StageStateMerge::Find();
    // A carried view follows the pointer, so it is not slid until the selection has been cleared.
    if (!board || Dragged() == this) return;
    SetActive(!board->IsBeingSpent(*this));

    Node* node = GetNode();
    const Vec2 cell = board->GetLocalPosition(MergeItemData->cellPosition);
    Tweens::Kill(node);
    // The kill may have cut short the resizing of a growing board.
    node->SetLocalScale(board->GetLocalScale());
    // A view already in its cell gets no tween, so frequent renewals do not stir resting stones.
    if (node->LocalPosition() != cell) Tweens::LocalMove(node, cell, StageStateMerge::kSlideSeconds);
}

void MergeItem::Bind(Binder& bind) {
    bind.Field("Picture", Picture);
    bind.Action("OnRenewal", &MergeItem::OnRenewal);
}
