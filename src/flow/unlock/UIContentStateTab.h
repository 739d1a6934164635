// The lock of a tab of the tab bar, which opens at a player level. It is a further class of the tab's node.
// XML: state="Merge"; TouchBlock (catches the taps), LockIcon, levelText, and ContentTablIcon: a copy of the tab's
// picture that only the unlock popup shows. A tap on the lock shakes it and says the level that opens the tab.
#pragma once

#include "core/bus/eGameState.h"
#include "flow/unlock/UIContentIcon.h"

class Animator;
class Text;

class UIContentStateTab final : public UIBaseContent {
public:
    UIContentStateTab() : UIBaseContent(eContentUnlock::None) {}

    bool IsContentUnlockable() const override;
    void SetLock() override;
    void SetUnlock() override;
    Node* GetRectTransform() const override { return ContentTablIcon; }

protected:
    void Bind(Binder& bind) override;
    void Start() override;

private:
    void OnLockedClick();

    Ref<Node> TouchBlock, LockIcon, ContentTablIcon;
    Ref<Animator> lockShake;
    Ref<Text> levelText;
    eGameState gameState = eGameState::None;
    int unlockLevel = 0;
};
