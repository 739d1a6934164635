#include "tutorial/factory/TutorialStateTurboBooster.h"

#include "data/tables/records/ProgressTables.h"
#include "tutorial/factory/TutorialStatePageTurboBooster_02.h"
#include "tutorial/state/TutorialStatePageDelayed.h"

namespace {

constexpr int kUnlockPage = 2;
constexpr int kBoosterPage = 4;

}  // namespace

void TutorialStateTurboBooster::OnPlay() {
    switch (CurrentTableTutorialData->pageNum) {
        case kUnlockPage: SetPage(std::make_unique<TutorialStatePageTurboBooster_02>()); break;
        // The booster slides in with its unlock; the hole waits till it stands still.
        case kBoosterPage: SetPage(std::make_unique<TutorialStatePageDelayed>()); break;
        default: CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}
