/*
 * Keeps at most one page of a tab screen current. A tab click reaches OnRenewalState, which
 * remembers the index and changes pages through SetCurrentState. Leaving the screen drops the page
 * but keeps the index, so the next OnEnter opens the same page again.
 */
#include "ui/screens/main/UIBaseState.h"

#include "core/Util.h"
#include "engine/scene/Binder.h"
#include "ui/framework/widgets/ToggledObjects.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(UIBaseStateFrame);
REGISTER_COMPONENT(UIBaseState);
REGISTER_COMPONENT(UIStateRaid);
REGISTER_COMPONENT(UIStateBossChallenge);

void UIBaseState::OnStart() {
    SetActive(false);
    FrameIndex = 0;
    for (UIBaseStateFrame* page : StateList) page->OnStart();
    for (int i = 0; i < std::ssize(ToggleList); ++i) ToggleList[i]->SetIndex(i);
}

void UIBaseState::OnEnter() {
    SetActive(true);
    OnRenewalState(FrameIndex);
}

void UIBaseState::OnLeave() {
    SetActive(false);
    SetCurrentState(nullptr);
}

void UIBaseState::OnRenewal() {
    if (currentState) currentState->OnRenewal();
}

void UIBaseState::OnRenewalLoadData() {
    if (currentState) currentState->OnRenewalLoadData();
}

void UIBaseState::OnRenewalState(int index) {
    FrameIndex = index;
    if (!Util::OutOfRange(index, StateList)) SetCurrentState(StateList[index]);
    for (int i = 0; i < std::ssize(ToggleList); ++i) ToggleList[i]->SetSwitch(i == index);
}

// The old page leaves before the new one enters. Asking for the current page does nothing, so a
// click on the open tab does not enter it twice; null just closes the current page.
void UIBaseState::SetCurrentState(UIBaseStateFrame* page) {
    if (currentState == page) return;
    if (currentState) currentState->OnLeave();
    currentState = page;
    if (page) page->OnEnter();
}

void UIBaseState::Bind(Binder& bind) {
    BaseGameState::Bind(bind);
    bind.Optional("Pages", StateList);
    bind.Optional("ToggleList", ToggleList);
    bind.Action("OnTabClick", &UIBaseState::OnRenewalState);
}

void UIStateRaid::OnEnter() {
    UIBaseState::OnEnter();
    UIManager::Instance()->State->SetTogglesActive(false);
}

void UIStateRaid::OnClear() {
    UIManager::Instance()->State->SetTogglesActive(true);
}
