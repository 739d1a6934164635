/*
 * Switches the overlay and the back-key lock together, and runs the hide action once when the
 * overlay goes.
 */
#include "ui/framework/overlays/UILoading.h"

#include "engine/scene/Binder.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UILoading);

void UILoading::ShowDisplay(float maxLoading, Method::FunctionVoid onHideEvent) {
    SetDisplay(true);
    OnHide = std::move(onHideEvent);
    // Has to come after SetDisplay, which kills routines and would stop this timer.
    if (maxLoading > 0) DelayHide(maxLoading);
}

void UILoading::Hide() {
    SetDisplay(false);
    // Last, since it may show the overlay again.
    if (OnHide) std::exchange(OnHide, nullptr)();
}

void UILoading::DelayHide(float seconds) {
    // The latest delay wins, even when an earlier one would have ended sooner.
    KillRoutines();
    Run(HideAfter(seconds));
}

Routine UILoading::HideAfter(float seconds) {
    co_await Seconds(seconds);
    Hide();
}

void UILoading::SetDisplay(bool isDisplay) {
    KillRoutines();
    SetActive(isDisplay);
    UIPopupManager::Instance()->SetLockBackKey(isDisplay, eBackKeyLock::Loading);
}
