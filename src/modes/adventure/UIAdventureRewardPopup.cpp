/*
 * Builds a popup that reveals one or two upgrade lines in turn and then offers the button to close
 * it. The setters return the popup so that calls can be chained, and they fill the lines before
 * the reveal runs. Entering locks the popup against closing; the lock is released at the end of
 * CorAnim or by a click on the button.
 */
#include "modes/adventure/UIAdventureRewardPopup.h"

#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"

REGISTER_COMPONENT(UIAdventureRewardPopup);

using namespace TableKeys;

namespace {

// Each line has a moment to itself before the next, and the button waits for the last.
constexpr float kRevealSeconds = 0.35f;

std::string MinutesText(float seconds) {
    return TimerManager::GetTimeName(TimeSpan::FromSeconds(seconds), eTimeFlag::TotalMinute);
}

std::string SecondsText(float seconds) {
    return TimerManager::GetTimeName(TimeSpan::FromSeconds(seconds), eTimeFlag::TotalSecond);
}

}  // namespace

void UIAdventureRewardPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextTitle", TextTitle);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("UIINAbility1", UIINAbility1);
    bind.Field("UIINAbility2", UIINAbility2);
    bind.Field("GOButtonFrame", GOButtonFrame);
    bind.Action("OnOkClick", &UIAdventureRewardPopup::OnOkClick);
}

void UIAdventureRewardPopup::Initialize() {
    UIBasePopup::Initialize();
    UIINAbility1->Inits();
    UIINAbility2->Inits();
}

void UIAdventureRewardPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
}

UIAdventureRewardPopup* UIAdventureRewardPopup::SetTitle(std::string_view title) {
    TextTitle->SetText(title);
    return this;
}

UIAdventureRewardPopup* UIAdventureRewardPopup::SetIcon(const Sprite* sprite) {
    ImageIcon->SetSprite(sprite);
    return this;
}

// Uses the first line only. SetTurbo writes to the same line, so of the two the later call wins.
UIAdventureRewardPopup* UIAdventureRewardPopup::SetOfflineSecond(float oldSeconds, float newSeconds) {
    UIINAbility1->SetShow();
    UIINAbility1->SetText(
        Format("{0} ▶︎ <color=#18FF00>{1}</color>", MinutesText(oldSeconds), MinutesText(newSeconds)));
    return this;
}

// The booster comes first in the arguments but second on the card: the first line shows
// touchSecond. Both are floats, so swapped arguments would still compile.
UIAdventureRewardPopup* UIAdventureRewardPopup::SetTurbo(float boosterSecond, float touchSecond) {
    UIINAbility1->SetShow();
    UIINAbility1->SetText(Format("{0} <color=#18FF00>+{1}</color>", LocalizeManager::Localize(Localize_Popup88),
                                 SecondsText(touchSecond)));
    UIINAbility2->SetShow();
    UIINAbility2->SetText(Format("{0} <color=#18FF00>+{1}</color>", LocalizeManager::Localize(Localize_Popup89),
                                 SecondsText(boosterSecond)));
    return this;
}

void UIAdventureRewardPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    Rerun(CorAnim(), "reveal");
}

// The wait depends on which lines Dramatic reports as played. With neither, the button comes after
// 0.35 s; with the first alone after 0.7 s; with both after 0.35 + 0.35 + 0.7 = 1.4 s.
Routine UIAdventureRewardPopup::CorAnim() {
    GOButtonFrame->SetActive(false);
    co_await Seconds(kRevealSeconds);
    if (UIINAbility1->Dramatic()) co_await Seconds(kRevealSeconds);
    // A second line holds the button back a moment longer.
    if (UIINAbility2->Dramatic()) co_await Seconds(2 * kRevealSeconds);
    GOButtonFrame->SetActive(true);
    SetCloseLock(false);
}

void UIAdventureRewardPopup::OnOkClick() {
    // Unlocked before CloseThen, so that the lock set in OnEnter does not stand in the way of the
    // close.
    SetCloseLock(false);
    CloseThen(onOkCallback);
}
