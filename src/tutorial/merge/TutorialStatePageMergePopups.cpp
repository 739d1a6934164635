/*
 * Runs two pages on which the player works in a popup. Each lifts the lock screen when it plays
 * and puts it back when it leaves; one advances on the popup's close callback, the other on a bus
 * message.
 */
#include "tutorial/merge/TutorialStatePageMergePopups.h"

#include "core/bus/EventMessage.h"
#include "engine/scene/Node.h"
#include "factory/merge/collection/UIDiscoveryNewMergeItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

void TutorialStatePageMerge_08::OnPlay() {
    BaseTutorialStatePage::OnPlay();
    TutorialManager::Instance()->SetLockScreen(false);
    if (auto* discovery = UIPopupManager::Instance()->FindPopup<UIDiscoveryNewMergeItem>()) {
        discovery->OnCloseCallback([] { TutorialManager::Instance()->NextTutorialPage(); });
    }
}

void TutorialStatePageMerge_08::OnLeave() {
    TutorialManager::Instance()->SetLockScreen(true);
}

// The upgrade popup itself keeps its close button hidden until this tutorial is complete.
void TutorialStatePageMerge_10::OnPlay() {
    TutorialManager::Instance()->SetLockScreen(false);
}

void TutorialStatePageMerge_10::OnEvent(EventMessage& message) {
    // Any other message is dropped here, so a focus or talk report does not turn this page.
    if (message.Id() == eMessage::TutorialMergeItemUpgrade) TutorialManager::Instance()->NextTutorialPage();
}

void TutorialStatePageMerge_10::OnLeave() {
    TutorialManager::Instance()->SetLockScreen(true);
}
