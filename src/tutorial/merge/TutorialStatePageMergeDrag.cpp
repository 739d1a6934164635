/*
 * Asks for one drag and holds the rest of the board still until it is made. OnEnter finds the
 * board and the section, and closes the page if either is missing. OnPlay locks the empty slots,
 * stops the other stones from being dragged and shows the hint, noting what it changed in
 * lockedSlots, heldStones and chosenStone. OnEvent turns the page on the awaited drop, and OnStop
 * undoes what was noted.
 */
#include "tutorial/merge/TutorialStatePageMergeDrag.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "engine/scene/Node.h"
#include "factory/merge/board/ItemDragAndDrop.h"
#include "factory/merge/board/MergeItem.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/board/StageStateMerge.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/merge/MergeTutorialBoard.h"
#include "tutorial/overlay/UICotsceneFocusDrag.h"

namespace {

// The furnace's body, as a stone's cells measure it, so that the hole frames all of it and no more.
constexpr Vec2 kFurnaceInCells{1.7f, 1.8f};

}  // namespace

void TutorialStatePageMergeDrag::OnEnter(const TableTutorialData* current, const TableTutorialData* previous) {
    BaseTutorialStatePage::OnEnter(current, previous);
    MergeState = StageStateMerge::Find();
    SectionMerge = MergeTutorialBoard::Section();
    if (!MergeState || !SectionMerge) OnClose();
}

void TutorialStatePageMergeDrag::OnPlay() {
    using namespace MergeTutorialBoard;
    GameData& game = DataManager::GameData();
    for (const Ref<MergeSlot>& slot : MergeState->Slots()) {
        // A slot that is already locked is not noted, so OnStop leaves it locked.
        if (!slot || !slot->MergeSlotData || slot->isLock) continue;
        if (game.GetMergeItemData(slot->MergeSlotData->cellPosition)) continue;
        slot->isLock = true;
        lockedSlots.push_back(slot);
    }

    // The merge drag goes from (0, 0) to (0, 1), and the section drag starts at (0, 1), where the
    // merge was dropped.
    const Vec2Int from = isToSection ? kSecondCell : kFirstCell;
    MergeItem* chosen = StoneOn(*MergeState, from);
    for (const auto& stone : game.MergeItemList()) {
        MergeItem* view = MergeState->GetMergeItem(stone->Guid);
        auto* drag = view ? view->GetNode()->GetComponent<ItemDragAndDrop>() : nullptr;
        if (!drag) continue;
        if (view == chosen) {
            drag->IsForceSelected = true;
            chosenStone = drag;
        } else if (drag->IsEnabled()) {
            // Noted only if dragging was on before, so that OnStop does not enable a stone that
            // was already disabled.
            drag->SetEnabled(false);
            heldStones.push_back(drag);
        }
    }
    SetSectionTakesDrops(isToSection);

    MergeSlot* start = MergeState->GetMergeSlot(from);
    UICotsceneFocusDrag* hint = TutorialManager::Instance()->FocusDrag.Get();
    // The locks above are in place by now, so without a hint the drag can still be made and still
    // ends the page.
    if (!start || !hint) return;
    Node* target = isToSection ? SectionMerge->GetNode() : nullptr;
    if (!isToSection) {
        MergeSlot* twin = MergeState->GetMergeSlot(kSecondCell);
        target = twin ? twin->GetNode() : nullptr;
    }
    if (!target) return;
    // The slots are scaled from a size of 2 x 2 units; the hole is measured on screen.
    const Vec2 cell = start->GetNode()->WorldRect().Size() * kPixelsPerUnit;
    // A cell of 100 x 100 gives the section a hole of 170 x 180, and the second cell one of 100 x
    // 100.
    const Vec2 end = isToSection ? cell * kFurnaceInCells : cell;
    hint->SetStart(start->GetNode(), cell.x, cell.y);
    hint->SetTarget(target, end.x, end.y);
    hint->OnEnter();
}

void TutorialStatePageMergeDrag::OnEvent(EventMessage& message) {
    const eMessage awaited = isToSection ? eMessage::TutorialMergeSectionDrop : eMessage::TutorialMergeDrop;
    // Each kind of drag waits for its own message, so a drop of the other kind does not turn the
    // page.
    if (message.Id() != awaited) return;
    if (UICotsceneFocusDrag* hint = TutorialManager::Instance()->FocusDrag.Get()) hint->SetActive(false);
    TutorialManager::Instance()->NextTutorialPage();
}

void TutorialStatePageMergeDrag::OnStop() {
    // The exchange empties the list before the loop, so a second OnStop finds nothing to undo.
    // Each reference is tested because a slot or stone may be gone by now.
    for (const Ref<MergeSlot>& slot : std::exchange(lockedSlots, {})) {
        if (slot) slot->isLock = false;
    }
    for (const Ref<ItemDragAndDrop>& stone : std::exchange(heldStones, {})) {
        if (stone) stone->SetEnabled(true);
    }
    if (chosenStone) chosenStone->IsForceSelected = false;
    chosenStone = nullptr;
    MergeTutorialBoard::SetSectionTakesDrops(true);
}
