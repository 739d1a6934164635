/*
 * Gives each numbered row of the merge tutorial its page and looks after the section's collider
 * around them. OnEnter turns the collider off, and both ways out, OnClose and OnComplete, turn it
 * on again. The drag pages also switch it for themselves.
 */
#include "tutorial/merge/TutorialStateMerge.h"

#include "data/tables/records/ProgressTables.h"
#include "tutorial/merge/MergeTutorialBoard.h"
#include "tutorial/merge/TutorialStatePageMergeDrag.h"
#include "tutorial/merge/TutorialStatePageMergePiece.h"
#include "tutorial/merge/TutorialStatePageMergePopups.h"

namespace {

// Unscoped, so that the names can stand as case labels for the integer pageNum; rows with other
// numbers get the default page.
enum Page { kFirstPiece = 2, kSecondPiece = 3, kMerge = 5, kDiscovery = 8, kSection = 9, kUpgrade = 10 };

}  // namespace

void TutorialStateMerge::OnEnter() {
    BaseTutorialState::OnEnter();
    if (!MergeTutorialBoard::Section()) return OnClose();
    // The section takes no stone until the player is asked to bring one.
    MergeTutorialBoard::SetSectionTakesDrops(false);
}

void TutorialStateMerge::OnPlay() {
    using namespace MergeTutorialBoard;
    switch (CurrentTableTutorialData->pageNum) {
        case kFirstPiece: SetPage(std::make_unique<TutorialStatePageMergePiece>(kFirstCell, false)); break;
        case kSecondPiece: SetPage(std::make_unique<TutorialStatePageMergePiece>(kSecondCell, true)); break;
        // Both drags share one class: false drags the first cell's stone onto the second cell,
        // true drags the second cell's stone to the section.
        case kMerge: SetPage(std::make_unique<TutorialStatePageMergeDrag>(false)); break;
        case kDiscovery: SetPage(std::make_unique<TutorialStatePageMerge_08>()); break;
        case kSection: SetPage(std::make_unique<TutorialStatePageMergeDrag>(true)); break;
        case kUpgrade: SetPage(std::make_unique<TutorialStatePageMerge_10>()); break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

// Closed early, the board must take drops on its section as before.
void TutorialStateMerge::OnClose() {
    MergeTutorialBoard::SetSectionTakesDrops(true);
    BaseTutorialState::OnClose();
}

void TutorialStateMerge::OnComplete() {
    MergeTutorialBoard::SetSectionTakesDrops(true);
    BaseTutorialState::OnComplete();
}
