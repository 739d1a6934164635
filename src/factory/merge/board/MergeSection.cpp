/*
 * Takes a carried stone over the whole board area, marks the nearest open cell and the cells with
 * an equal stone, and passes a drop on to that nearest cell. It also has the furnace follow the
 * stone and return when the stone is let go.
 */
#include "factory/merge/board/MergeSection.h"

#include "engine/scene/Binder.h"
#include "factory/merge/board/MergeItem.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/board/StageStateMerge.h"
#include "factory/merge/reinforce/UIStageStateMergeBlastFurnaceSection.h"
#include "factory/merge/screen/UIStageStateMerge.h"
#include "flow/states/GameStateManager.h"

REGISTER_COMPONENT(MergeSection);

namespace {
UIStageStateMergeBlastFurnaceSection* Furnace() {
    const auto* screen = GameStateManager::Instance()->GetUIStage<UIStageStateMerge>();
    // Null while the merge screen is not the current one, so callers check it.
    return screen ? screen->mergeSection.Get() : nullptr;
}
}  // namespace

void MergeSection::OnDragOver() {
    const MergeItem* stone = MergeItem::Dragged();
    StageStateMerge* board = StageStateMerge::Find();
    if (!stone || !board) return;

    if (const MergeSlot* slot = GetNearSlot(*stone)) {
        board->SetTargetSlot(slot);
        board->SetEqualSlot(*stone);
    }
    if (auto* furnace = Furnace()) furnace->MoveBlastFurance(stone->GetNode()->Position());
}

void MergeSection::OnDragExit() {
    // A slot's renewal clears both of its marks.
    for (MergeSlot* slot : StageStateMerge::Find()->Slots()) slot->OnRenewal();
}

void MergeSection::OnToDrop() {
    // Comes before the stone is looked up: a slot under the pointer may have taken the drop
    // already, and the furnace must return even so.
    if (auto* furnace = Furnace()) furnace->PutBackBlastFurance();

    const MergeItem* stone = MergeItem::Dragged();
    if (MergeSlot* slot = stone ? GetNearSlot(*stone) : nullptr) slot->OnToDrop();
}

MergeSlot* MergeSection::GetNearSlot(const MergeItem& stone) {
    MergeSlot* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (MergeSlot* slot : StageStateMerge::Find()->Slots()) {
        const float distance = Distance(stone.GetNode()->Position(), slot->GetNode()->Position());
        // Locked cells never win, and of two equally near cells the one earlier in the list stays.
        if (slot->isLock || distance >= best) continue;
        nearest = slot;
        best = distance;
    }
    return nearest;
}
