#include "tutorial/state/TutorialStatePageUnlock.h"

#include "core/bus/EventMessage.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "flow/unlock/UIContentUnlockEffectPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

void TutorialStatePageUnlock::OnPlay() {
    TutorialManager::Instance()->SetLockScreen(false);
    UIPopupManager* popups = UIPopupManager::Instance();
    const UIContentUnlockEffectPopup* before = popups->FindPopup<UIContentUnlockEffectPopup>();
    ContentUnlockManager::Instance()->UnlockContent(content, false);
    // Already unlocked, or with content locking off, nothing opens and nothing will close: waiting for it would hold
    // the tutorial, and with it saving and the back key, for good.
    if (popups->FindPopup<UIContentUnlockEffectPopup>() == before) OnUnlockClose();
}

void TutorialStatePageUnlock::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::ContentUnlockEffectPopupClose) OnUnlockClose();
}

void TutorialStatePageUnlock::OnUnlockClose() {
    TutorialManager::Instance()->SetLockScreen(true);
    BaseTutorialStatePage::OnPlay();
}
