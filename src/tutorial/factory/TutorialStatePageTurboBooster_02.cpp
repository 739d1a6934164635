/*
 * Moves to the next page first, then locks the screen, and last sends the booster's stop over the
 * bus.
 */
#include "tutorial/factory/TutorialStatePageTurboBooster_02.h"

#include "core/bus/EventManager.h"
#include "tutorial/TutorialManager.h"

void TutorialStatePageTurboBooster_02::OnUnlockClose() {
    TutorialManager* manager = TutorialManager::Instance();
    manager->NextTutorialPage();
    manager->SetLockScreen(true);
    EventManager::Instance()->OnEvent(eMessage::OnStopBooster);
}
