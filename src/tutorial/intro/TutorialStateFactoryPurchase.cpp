/*
 * Chooses the page for the current row before the base class plays it: special pages for the
 * fight, the turbo and the upgrade unlock, the default page for other rows. On completion it
 * passes the last row's value to the goal manager.
 */
#include "tutorial/intro/TutorialStateFactoryPurchase.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/tables/records/ProgressTables.h"
#include "tutorial/guide/UIGuideManager.h"
#include "tutorial/intro/TutorialStatePageIntro_04.h"
#include "tutorial/intro/TutorialStatePageIntro_07.h"
#include "tutorial/state/TutorialStatePageUnlock.h"

namespace {

constexpr int kFightPage = 4;
constexpr int kTurboPage = 7;
constexpr int kUpgradeUnlockPage = 10;

}  // namespace

void TutorialStateFactoryPurchase::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kFightPage: SetPage(std::make_unique<TutorialStatePageIntro_04>()); break;
        case kTurboPage: SetPage(std::make_unique<TutorialStatePageIntro_07>()); break;
        case kUpgradeUnlockPage:
            SetPage(std::make_unique<TutorialStatePageUnlock>(eContentUnlock::UIFactoryUpgrade));
            break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateFactoryPurchase::OnComplete() {
    // The last row names the first goal.
    const auto& rows = DataManager::GameData().CurrenTableTutorialDataList;
    // With no rows the number is 0; OnGuide takes it like any other and shows nothing if the table
    // has no such goal.
    const int firstGoal = rows.empty() ? 0 : rows.back()->unlockValue;
    UIGuideManager::Instance()->OnGuide(firstGoal);
    BaseTutorialState::OnComplete();
}
