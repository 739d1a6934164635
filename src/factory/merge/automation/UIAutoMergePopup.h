// Sells the levels of the two automatons, side by side, for jewels.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UIAutoMergePopupFrame;
struct Automaton;

class UIAutoMergePopup final : public UIBasePopup {
public:
    void Initialize() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;

    void OnUpgradeAutoCreateClick();
    void OnUpgradeAutoMergeClick();
    void AskUpgrade(const Automaton& automaton, UIAutoMergePopupFrame* frame);
    void Upgrade(const Automaton& automaton, UIAutoMergePopupFrame& frame);
    // Whether the jewels cover the next level; says so when they do not.
    bool IsPrice(const Automaton& automaton);

    Ref<UIAutoMergePopupFrame> AutoCreateFrame, AutoMergeFrame;
};
