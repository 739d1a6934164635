/*
 * Chooses the page object by the row's page number before the base state plays it.
 */
#include "tutorial/training/TutorialStateTraining.h"

#include "data/tables/records/ProgressTables.h"
#include "tutorial/training/TutorialStatePageTraining.h"

void TutorialStateTraining::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kRebirthPage: SetPage(std::make_unique<TutorialStatePageTraining_03>()); break;
        case kFirstCardPage: SetPage(std::make_unique<TutorialStatePageTraining_05>()); break;
        case kAlertPage: SetPage(std::make_unique<TutorialStatePageTraining_06>()); break;
        case kGainPage: SetPage(std::make_unique<TutorialStatePageTraining_07>()); break;
        // The other pages share DefaultPage, which CurPage only borrows; the cases above each
        // build a new page.
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}
