// A tab screen: what a game state pins to the screen, with optional sub-tabs that each show one page.
#pragma once

#include "flow/states/BaseGameState.h"

class ToggledObjects;

// A page.
class UIBaseStateFrame : public Component {
public:
    virtual void OnStart() {}
    virtual void OnEnter() { SetActive(true); }
    virtual void OnLeave() { SetActive(false); }
    virtual void OnRenewal() {}
    virtual void OnRenewalLoadData() {}
};

// XML: the optional lists Pages and ToggleList, in one order; the action OnTabClick.
class UIBaseState : public BaseGameState {
public:
    explicit UIBaseState(eGameState state = eGameState::None) : BaseGameState(state) {}

    eStateLayer Layer() const final { return eStateLayer::TabScreen; }
    void OnStart() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnRenewal() override;
    virtual void OnRenewalLoadData();
    // An index without a page only switches the sub-tabs.
    virtual void OnRenewalState(int index);

    UIBaseStateFrame* CurrentState() const { return currentState; }
    void SetCurrentState(UIBaseStateFrame* page);

protected:
    void Bind(Binder& bind) override;

private:
    std::vector<Ref<UIBaseStateFrame>> StateList;
    std::vector<Ref<ToggledObjects>> ToggleList;
    Ref<UIBaseStateFrame> currentState;
    // Outlasts a visit elsewhere.
    int FrameIndex = 0;
};

// The tab screen of a raid or a boss challenge, which puts the tabs away until the game restarts.
class UIStateRaid : public UIBaseState {
public:
    void OnEnter() override;
    void OnClear() override;
};

class UIStateBossChallenge final : public UIStateRaid {};
