/*
 * Picks a page object for each row: a pause, an unlock with its celebration, or the default page.
 * The base state plays it once it is chosen.
 */
#include "tutorial/modes/TutorialStateWorldMap.h"

#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/state/TutorialStatePagePause.h"
#include "tutorial/state/TutorialStatePageUnlock.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// Unlocks the map's skill place; once its celebration closes, the lock screen returns and the tutorial goes on.
class TutorialStateWorldMap_02 final : public TutorialStatePageUnlock {
public:
    TutorialStateWorldMap_02() : TutorialStatePageUnlock(eContentUnlock::WorldMapSkill) {}

protected:
    void OnUnlockClose() override {
        // Locked before the page turns, so that whatever the next page does to the lock screen
        // comes later and stands.
        TutorialManager::Instance()->SetLockScreen(true);
        TutorialManager::Instance()->NextTutorialPage();
    }
};

}  // namespace

void TutorialStateWorldMap::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kPausePage: SetPage(std::make_unique<TutorialStatePagePause>()); break;
        case kUnlockPage: SetPage(std::make_unique<TutorialStateWorldMap_02>()); break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateWorldMap::OnComplete() {
    // Popups are cleared before the base completes, so one opened during completion is not swept
    // away with them.
    UIPopupManager::Instance()->ClearPopup();
    BaseTutorialState::OnComplete();
}
