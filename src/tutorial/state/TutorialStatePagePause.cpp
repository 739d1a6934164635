/*
 * The fixed wait here turns the page, not the row's own duration, because the base OnPlay is never
 * called.
 */
#include "tutorial/state/TutorialStatePagePause.h"

#include "tutorial/TutorialManager.h"

namespace {

constexpr float kPauseSeconds = 0.5f;

}  // namespace

void TutorialStatePagePause::OnPlay() {
    TutorialManager::Instance()->SetLockScreen(false);
    Run(CorPause());
}

Routine TutorialStatePagePause::CorPause() {
    TutorialManager::Instance()->SetLockScreen(true);
    co_await Seconds(kPauseSeconds);
    TutorialManager::Instance()->NextTutorialPage();
}
