/*
 * Carries a popup through opening and closing. OnBuild enters, fills in the content and plays the
 * sound; closing hands the popup to UIPopupManager before its callbacks run. Actions are moved out
 * of their fields before use, so each is run once.
 */
#include "ui/framework/popups/UIBasePopup.h"

#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {
constexpr std::string_view kEntryTag = "PopupEntry";
}

UIBasePopup* UIBasePopup::OnOkCallback(PopupAction action) {
    onOkCallback = std::move(action);
    return this;
}

UIBasePopup* UIBasePopup::OnConsumCallback(PopupAction action) {
    onConsumCallback = std::move(action);
    return this;
}

UIBasePopup* UIBasePopup::OnCloseCallback(PopupAction action) {
    onCloseCallback = std::move(action);
    return this;
}

UIBasePopup* UIBasePopup::OnBuild() {
    // Without an AnimatorMainFrame, OnEnterComplete runs inside this call, before OnRenewal; with
    // one, it waits for the entry state's length.
    OnEnter();
    OnRenewal();
    OnOpenSound();
    return this;
}

void UIBasePopup::ClosePopup() {
    const Pool* pool = SpawnManager::UIPopupPool();
    // A second click on a popup that is already back in the pool ends here.
    if (IsCloseLock() || !pool || !pool->IsSpawned(GetNode())) return;
    // Taken before the popup is given up, because Initialize clears this field for the next use.
    const PopupAction onClose = std::exchange(onCloseCallback, {});
    UIPopupManager::Instance()->ClosePopup(this);
    EventManager::Instance()->OnEvent(eMessage::PopoverCloseForce);
    onClose(this);
}

void UIBasePopup::Initialize() {
    onOkCallback = onCloseCallback = onConsumCallback = {};
    // A locked popup that was swept away must not hand its lock to its next use.
    isCloseLock = false;
}

void UIBasePopup::OnEnter() {
    EventManager::Instance()->OnEvent(eMessage::PopoverCloseForce);
    OnActivation();
    if (!AnimatorMainFrame) return OnEnterComplete();
    AnimatorMainFrame->SetActive(true);
    entry = Rerun(AwaitEntry(), kEntryTag);
}

void UIBasePopup::OnOpenSound() {
    if (!OpenSoundName.empty()) SoundManager::OnPlay(OpenSoundName);
}

void UIBasePopup::OnLeave() {
    // Leaving early must stop the wait, or OnEnterComplete would run for a popup that has gone.
    KillRoutines(kEntryTag);
    if (AnimatorMainFrame) AnimatorMainFrame->SetActive(false);
}

void UIBasePopup::Bind(Binder& bind) {
    bind.Optional("AnimatorMainFrame", AnimatorMainFrame);
    bind.Value("openSound", OpenSoundName);
    bind.Action("ClosePopup", &UIBasePopup::ClosePopup);
}

void UIBasePopup::CloseThen(PopupAction& action) {
    const PopupAction taken = std::exchange(action, {});
    // The close callback runs inside this call, so it comes before the button's own action.
    ClosePopup();
    taken(this);
}

Routine UIBasePopup::AwaitEntry() {
    co_await Seconds(AnimatorMainFrame->StateLength());
    OnEnterComplete();
}
