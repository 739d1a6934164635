/*
 * Gives buttons a click sound, a press animation and repeats while held, as three components; the
 * last two work on the button of their own node. During a hold, Repeat reports 1, 2, 3 and so on
 * through onClickInt at shrinking intervals, replaying the animation and the sound each time.
 * Letting go reports one more count, unless the button is covered, and then kReleased.
 */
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
    // From puts the button back to its released size first, so each repeat during a hold shows a
    // full press.
    tweener = Tweens::Scale(GetNode(), UnPressedScale * PressedScale, kPressSeconds)
                  .From(UnPressedScale)
                  .SetEase(Ease::Linear);
}

void UIButtonAnimation::PlayUpAnimation() {
    tweener.Kill();
    // The curve reaches 2 halfway, so the button overshoots before it settles: from 0.9 towards 1
    // it passes 1.1 at 0.1 seconds and ends at 1.
    tweener = Tweens::Scale(GetNode(), UnPressedScale, kReleaseSeconds).SetEase(KeyCurve{{{0, 0}, {0.5f, 2}, {1, 1}}});
}

void UIButtonAnimation::SetScales(float released, float pressed) {
    tweener.Kill();
    UnPressedScale = Vec2(released);
    // Stored as a factor, not a size: released 2 and pressed 1.5 give 0.75, which
    // PlayDownAnimation multiplies back to 1.5. The released scale must not be zero.
    PressedScale = pressed / released;
    GetNode()->SetLocalScale(UnPressedScale);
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

// Let go over a popup that opened meanwhile, the press ends without one more repeat: what it would buy is not seen.
void UIButtonContinue::OnPointerUp(const PointerEvent&) {
    repeating.Kill();
    // After two repeats the release reports 3; a quick tap without any reports 1.
    const int repeats = std::exchange(count, 0);
    if (!IsCovered()) onClickInt(repeats + 1);
    // Sent even when covered, so that the listener still learns the hold is over.
    onClickInt(kReleased);
}

bool UIButtonContinue::IsCovered() const {
    const std::vector<Node*> hits = Input::HitTest(Input::PointerWorld());
    // Only the front hit counts, so a pointer that has slid off the button counts as covered too.
    return hits.empty() || !hits.front()->IsInside(GetNode());
}

void UIButtonContinue::Bind(Binder& bind) {
    bind.Self(Button);
    bind.Value("delaySecond", delaySecond);
    bind.Value("decraseDelaySecond", decraseDelaySecond);
    bind.Value("minDelaySecond", minDelaySecond);
    bind.Event("hold", onClickInt);
}

// Whatever opens over the held button, a popup most often, holds the repeats until the button is uncovered again.
Routine UIButtonContinue::Repeat() {
    for (float delay = delaySecond; Button->IsInteractable() && Input::Selected() == GetNode();) {
        if (IsCovered()) {
            co_await NextFrame();
            continue;
        }
        // Shortened before the wait: a delay of 0.5 with a step of 0.1 and a minimum of 0.2 waits
        // 0.4, 0.3, 0.2 and then 0.2 again.
        delay = std::max(delay - decraseDelaySecond, minDelaySecond);
        co_await Seconds(delay);
        // Something may have opened during the wait, so the cover is checked again before anything
        // is reported.
        if (IsCovered()) continue;
        onClickInt(++count);
        if (auto* animation = GetNode()->GetComponent<UIButtonAnimation>()) animation->PlayDownAnimation();
        Button->OnPlaySound();
    }
}
