#include "tutorial/quest/TutorialStateQuest.h"

#include "data/tables/records/ProgressTables.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/state/TutorialStatePagePause.h"
#include "tutorial/state/TutorialStatePageUnlock.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// Unlocks the quest button and goes on as its celebration closes; the lock screen stays away, so that the player
// can tap the button itself.
class TutorialStateQuest_02 final : public TutorialStatePageUnlock {
public:
    TutorialStateQuest_02() : TutorialStatePageUnlock(eContentUnlock::UIStageQuest) {}

protected:
    void OnUnlockClose() override { TutorialManager::Instance()->NextTutorialPage(); }
};

}  // namespace

void TutorialStateQuest::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kPausePage: SetPage(std::make_unique<TutorialStatePagePause>()); break;
        case kUnlockPage: SetPage(std::make_unique<TutorialStateQuest_02>()); break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

void TutorialStateQuest::OnComplete() {
    UIPopupManager::Instance()->ClearPopup();
    BaseTutorialState::OnComplete();
}
