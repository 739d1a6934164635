/*
 * Slides the goal banner in and out with a single tween, played forwards to show and backwards to
 * hide. The stamp's animation event starts the hiding and the flight of the jewels; once the tween
 * is rewound, the node is switched off and the manager is told, which starts the next goal.
 */
#include "tutorial/guide/UIGuide.h"

#include "core/bus/EventMessage.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "tutorial/guide/UIGuideManager.h"
#include "ui/screens/main/RewardFlight.h"

REGISTER_COMPONENT(UIGuide);

void UIGuide::Bind(Binder& bind) {
    bind.Self(RectTransform);
    bind.Field("TextGuide", TextGuide);
    bind.Field("TextJewel", TextJewel);
    bind.Field("AnimatorStamp", AnimatorStamp);
    bind.Action("OnStampAnimationComplete", &UIGuide::OnStampAnimationComplete);
}

void UIGuide::ShowGuide(std::function<void()> callback) {
    SetActive(true);
    AnimatorStamp->SetActive(false);
    if (slide) {
        slide.Restart();
    } else {
        // One slide serves every show and hide, and outlives its end.
        slide = Tweens::AnchorMoveX(RectTransform.Get(), kShownX, kSlideSeconds);
        slide.OnRewind([banner = Ref(this)] {
            if (!banner) return;
            banner->SetActive(false);
            EventMessage message = EventMessage::Create(eMessage::GuideHideComplete);
            UIGuideManager::Instance()->OnEvent(message);
        });
    }
    // Set at each show, because HideGuide takes the callback off the shared slide.
    slide.OnComplete(std::move(callback));
}

void UIGuide::SetText(const std::string& text) {
    TextGuide->SetText(text);
}

void UIGuide::SetJewel(int jewel) {
    TextJewel->SetText(Format("x{0}", jewel));
}

void UIGuide::HideGuide() {
    slide.OnComplete(nullptr);
    slide.PlayBackwards();
}

void UIGuide::Clear() {
    slide.Kill();
    // The empty tween makes the next ShowGuide build a new slide, which starts from the hidden
    // position set below.
    slide = Tween();
    RectTransform->SetAnchoredPosition(kHiddenPosition);
}

void UIGuide::CompleteGuide(int count) {
    AnimatorStamp->SetActive(true);
    AnimatorStamp->Play("Play");
    // Kept for the stamp's end event, which carries no count of its own.
    jewelCount = count;
}

void UIGuide::OnStampAnimationComplete() {
    HideGuide();
    RewardFlight flight;
    flight.isPerformanceMode = true;
    flight.FlyJewels(jewelCount, TextGuide->GetNode()->Position());
}
