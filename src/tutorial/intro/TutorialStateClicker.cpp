/*
 * Picks the page object for the current row, the tapping page for page 2 and the state's default
 * page otherwise, then hands over to the base class. When it completes, it starts the factory
 * purchase.
 */
#include "tutorial/intro/TutorialStateClicker.h"

#include "data/state/tutorial/TutorialData.h"
#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/intro/TutorialStateClciker_02.h"

namespace {

constexpr int kTapPage = 2;

}  // namespace

void TutorialStateClicker::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kTapPage) {
        SetPage(std::make_unique<TutorialStateClciker_02>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateClicker::OnComplete() {
    BaseTutorialState::OnComplete();
    TutorialManager::Instance()->OnTutorial(eTutorialState::FactoryPurchase, false);
}
