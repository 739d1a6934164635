/*
 * Presents the widget's own rectangle, not a copy: SetData notes its place and moves it under a
 * magnified pivot. After the SetSkipable action has arrived, End sends it back with tweens,
 * GiveBack restores its place, and Close informs the listeners. OnLeave calls GiveBack too, for a
 * popup that goes away before the return is finished.
 */
#include "flow/unlock/UIContentUnlockEffectPopup.h"

#include "core/bus/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "flow/unlock/IContentUnlock.h"

REGISTER_COMPONENT(UIContentUnlockEffectPopup);

namespace {

constexpr float kPresentedScale = 1.5f;
// A widget as small as a tab's icon is magnified further, to about this many pixels.
constexpr float kLeastShownSize = 300;
constexpr float kMostMagnification = 2.5f;
constexpr float kReturnSeconds = 1;

}  // namespace

void UIContentUnlockEffectPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("contentPivotTransform", contentPivotTransform);
    bind.Field("GoFullTouchBlock", GoFullTouchBlock);
    bind.Field("GoInfo", GoInfo);
    bind.Action("SetSkipable", &UIContentUnlockEffectPopup::SetSkipable);
    bind.Action("End", &UIContentUnlockEffectPopup::End);
}

void UIContentUnlockEffectPopup::Initialize() {
    UIBasePopup::Initialize();
    // An action left from an earlier presentation must not run at the end of this one.
    onComplete = {};
    // Tutorials wait for the message that only Close sends, so the back key must not end the presentation.
    SetCloseLock(true);
}

UIContentUnlockEffectPopup* UIContentUnlockEffectPopup::SetData(IContentUnlock* widget) {
    contentUnlock = dynamic_cast<Component*>(widget);
    Node* rect = contentRectTransform = widget->GetRectTransform();
    // Without a rectangle the popup still shows, and End then closes it with no return flight.
    if (!rect) return this;

    // Noted before the rectangle is touched, since the calls below change its parent, anchors,
    // size and position.
    home = {rect->Parent(),    rect->SiblingIndex(),     rect->AnchorMin(), rect->AnchorMax(),
            rect->SizeDelta(), rect->AnchoredPosition(), rect->Position()};
    // Read while the old parent still applies: the size of a stretched rectangle depends on its
    // parent, and is fixed below under centred anchors.
    const Vec2 size = rect->Size();
    rect->SetActive(true);
    rect->SetParent(contentPivotTransform);
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetSize(size);
    rect->ResetPose();
    rect->SetLocalScale(kPresentedScale);
    // Puts the middle of the rectangle on the pivot, wherever its own origin lies. A centre at
    // (20, 0) gives a position of (-30, 0) at scale 1.5.
    rect->SetLocalPosition(-rect->LocalRect().Center() * kPresentedScale);
    const float side = std::max(size.x, size.y) * kPresentedScale;
    // A side of 100 is 150 after scaling, so it is magnified by 300 / 150 = 2. A side of 40 would
    // need 5 and gets 2.5; a side of 400 would get 0.5 and stays at 1. An empty rectangle skips
    // the division.
    contentPivotTransform->SetLocalScale(side > 0 ? std::clamp(kLeastShownSize / side, 1.0f, kMostMagnification) : 1);
    return this;
}

UIContentUnlockEffectPopup* UIContentUnlockEffectPopup::OnComplete(PopupAction action) {
    onComplete = std::move(action);
    return this;
}

void UIContentUnlockEffectPopup::OnRenewal() {
    isSkipable = false;
    GoInfo->SetActive(true);
    GoFullTouchBlock->SetActive(false);
    AnimatorMainFrame->Play("Show");
}

void UIContentUnlockEffectPopup::End() {
    // Taps are ignored until the SetSkipable action has set the flag.
    if (!isSkipable) return;
    if (!contentRectTransform) return Close();

    GoInfo->SetActive(false);
    GoFullTouchBlock->SetActive(true);
    AnimatorMainFrame->Play("Return");
    // Out of the magnifier, so that it shrinks to its true size.
    contentRectTransform->SetParent(contentPivotTransform->Parent(), Keep::WorldPose);
    Tweens::Scale(contentRectTransform, 1, kReturnSeconds).SetEase(Ease::InCubic);
    // Both tweens last equally long, and the move alone finishes the presentation, so the widget
    // is home before Close informs anyone.
    Tweens::Move(contentRectTransform, home.worldPosition, kReturnSeconds).SetEase(Ease::OutBounce).OnComplete([this] {
        GiveBack();
        Close();
    });
}

void UIContentUnlockEffectPopup::Close() {
    RunOnce(onComplete);
    EventManager::Instance()->OnEvent(eMessage::ContentUnlockEffectPopupClose);
    SetCloseLock(false);
    ClosePopup();
}

void UIContentUnlockEffectPopup::OnLeave() {
    // Another popup that opens alone sweeps this one away with the widget still in it.
    GiveBack();
    UIBasePopup::OnLeave();
}

void UIContentUnlockEffectPopup::GiveBack() {
    // Emptying the reference makes the return happen once: when OnLeave follows a finished End, it
    // finds nothing to do.
    Node* rect = std::exchange(contentRectTransform, nullptr);
    if (!rect || !home.parent) return;

    // A move still under way would otherwise carry the restored rectangle off again and call Close
    // at its end.
    Tweens::Kill(rect);
    rect->SetParent(home.parent);
    // The index counts among the children of the parent, so it is set after the parent.
    rect->SetSiblingIndex(home.siblingIndex);
    rect->SetAnchors(home.anchorMin, home.anchorMax);
    rect->SetSizeDelta(home.sizeDelta);
    rect->SetAnchoredPosition(home.anchoredPosition);
    rect->SetLocalScale(1);
    // Lets the widget put its own open look back; a tab, for instance, hides the picture that was
    // presented.
    if (auto* widget = dynamic_cast<IContentUnlock*>(contentUnlock.Get())) widget->SetUnlock();
}
