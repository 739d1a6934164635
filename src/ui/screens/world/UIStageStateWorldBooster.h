// The booster's icon: whether it runs and for how long. It is also what tells the game that the booster has ended.
#pragma once

#include "engine/scene/Node.h"
#include "flow/unlock/UIContentIcon.h"

class EventMessage;
class Image;
class Text;

class UIStageStateWorldBooster final : public UIContentIcon {
public:
    UIStageStateWorldBooster() : UIContentIcon(eContentUnlock::UIBooster) {}

    void OnEnter() { OnRenewal(); }
    void OnEvent(EventMessage& message);
    void OnRenewal();

    bool IsContentUnlockable() const override;
    // The icon stays visible under its lock.
    void SetLock() override { Show(Lock, true); }
    void SetUnlock() override { Lock->SetActive(false); }

private:
    void Bind(Binder& bind) override;
    void OnEnable() override { Lock->SetActive(!IsContentUnlockable()); }
    void OnDisable() override { Lock->SetActive(false); }
    void SetTimer();
    void ShowTimeLeft();

    Ref<Image> fillImg, fillNextImg;
    Ref<Text> TimeTxt;
    Ref<Node> Enable, Disable, Lock, ContentTabIcon, NoticeIcon;
};
