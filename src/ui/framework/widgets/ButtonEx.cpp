#include "ui/framework/widgets/ButtonEx.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "flow/SoundManager.h"

REGISTER_COMPONENT(ButtonEx);
REGISTER_COMPONENT(UIButtonAnimation);
REGISTER_COMPONENT(UIButtonContinue);

namespace {
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.2f;
}  // namespace

void ButtonEx::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    OnPlaySound();
}

void ButtonEx::OnPlaySound() const {
    if (IsInteractable() && !soundName.empty()) SoundManager::OnPlay(soundName);
}

void ButtonEx::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Value("sound", soundName);
}

void UIButtonAnimation::PlayDownAnimation() {
    if (!Button->IsInteractable()) return;
    tweener.Kill();
    tweener = Tweens::Scale(GetNode(), UnPressedScale * PressedScale, kPressSeconds)
                  .From(UnPressedScale)
                  .SetEase(Ease::Linear);
}

void UIButtonAnimation::PlayUpAnimation() {
    tweener.Kill();
    tweener = Tweens::Scale(GetNode(), UnPressedScale, kReleaseSeconds).SetEase(KeyCurve{{{0, 0}, {0.5f, 2}, {1, 1}}});
}

void UIButtonAnimation::Bind(Binder& bind) {
    bind.Self(Button);
    bind.Value("pressedScale", PressedScale);
    UnPressedScale = GetNode()->LocalScale();
}

void UIButtonContinue::OnPointerDown(const PointerEvent&) {
    if (!Button->IsInteractable()) return;
    count = 0;
    repeating = Run(Repeat());
}

void UIButtonContinue::OnPointerUp(const PointerEvent&) {
    repeating.Kill();
    onClickInt(std::exchange(count, 0) + 1);
    onClickInt(kReleased);
}

void UIButtonContinue::Bind(Binder& bind) {
    bind.Self(Button);
    bind.Value("delaySecond", delaySecond);
    bind.Value("decraseDelaySecond", decraseDelaySecond);
    bind.Value("minDelaySecond", minDelaySecond);
    bind.Event("hold", onClickInt);
}

Routine UIButtonContinue::Repeat() {
    for (float delay = delaySecond; Button->IsInteractable() && Input::Selected() == GetNode();) {
        delay = std::max(delay - decraseDelaySecond, minDelaySecond);
        co_await Seconds(delay);
        onClickInt(++count);
        if (auto* animation = GetNode()->GetComponent<UIButtonAnimation>()) animation->PlayDownAnimation();
        Button->OnPlaySound();
    }
}
