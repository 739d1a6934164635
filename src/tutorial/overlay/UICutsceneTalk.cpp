#include "tutorial/overlay/UICutsceneTalk.h"

#include "core/bus/EventMessage.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(UICutsceneTalk);

namespace {

constexpr std::string_view kEnterState = "Enter";
constexpr std::string_view kPopingState = "Poping";
constexpr std::string_view kTalkTag = "Talk";
// Below the top bars, or above the tab bar.
constexpr float kHighPlace = -300;
constexpr float kLowPlace = 220;
// A popup in front shades the tab bar, and its card reaches down near it: the box may sit on the screen's edge.
constexpr float kBottomPlace = 30;
// Between the box and a subject it has to sit beside: room for the finger, which points in from the hole's corner.
constexpr float kBesideGap = 70;

Rect AtFullSize(const Node& title, const Node& box) {
    // A popup's title springs in from a small scale, and the box is placed in the frame the popup opens: the title is
    // measured at its full size about its centre, in the scale of the layer the box lies on.
    const Node& layer = box.Parent() ? *box.Parent() : box;
    const float worldPerPixel = layer.Size().y > 0 ? layer.WorldRect().Height() / layer.Size().y : 1.0f;
    return Rect::Around(title.WorldRect().Center(), title.Size() * worldPerPixel);
}

}  // namespace

void UICutsceneTalk::Bind(Binder& bind) {
    bind.Field("Animator", Animator);
    bind.Field("TextTalk", TextTalk);
    bind.Field("ImageChar", ImageChar);
    bind.Action("OnEnterAnimationComplete", &UICutsceneTalk::OnEnterAnimationComplete);
    bind.Action("OnTalkClick", &UICutsceneTalk::OnTalkClick);
}

void UICutsceneTalk::OnEnter(const ::TableTutorialData& row, bool isEnter) {
    TableTutorialData = &row;
    cachedText = LocalizeManager::Localize(row.scriptKey);
    IsPrinting = true;
    // A timer of the row before must not end this one early.
    StopTimer();
    TextTalk->SetText(cachedText);
    SetActive(true);
    Animator->Play(isEnter ? kEnterState : kPopingState);
}

void UICutsceneTalk::OnEnterAnimationComplete() {
    Rerun(CoTalk(), kTalkTag);
}

Routine UICutsceneTalk::CoTalk() {
    // The whole line shows in the frame the talk starts; only a timed row holds taps off.
    TextTalk->SetText(cachedText);
    if (TableTutorialData && TableTutorialData->duration > 0) {
        co_await Seconds(TableTutorialData->duration);
        IsPrinting = false;
        OnTalkClick();
        co_return;
    }
    IsPrinting = false;
}

void UICutsceneTalk::OnTalkClick() {
    if (IsPrinting) return;
    TutorialManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnTalkComplete));
}

void UICutsceneTalk::OnComplteText() {
    IsPrinting = false;
    TextTalk->SetText(cachedText);
}

void UICutsceneTalk::OnComplteText(std::string text) {
    cachedText = std::move(text);
    OnComplteText();
}

void UICutsceneTalk::SetImageChar(const Sprite* sprite) {
    ImageChar->SetSprite(sprite);
}

void UICutsceneTalk::PlaceClearOf(const Node* subject, const Node* popupTitle, bool isStaying) {
    Node& box = *GetNode();
    const auto place = [&box](float top, float y) {
        box.SetAnchors({0, top}, {1, top});
        box.SetPivot({0.5f, top});
        box.SetAnchoredPosition({0, y});
    };
    const auto covers = [&box](const Node* node) {
        return node && node->ActiveInHierarchy() && box.WorldRect().Overlaps(node->WorldRect());
    };
    const auto coversTitle = [&] {
        return popupTitle && popupTitle->ActiveInHierarchy() && box.WorldRect().Overlaps(AtFullSize(*popupTitle, box));
    };
    // A box that stays up over the same screen only pops its new line: moving it as well would make the eye hunt
    // for it.
    const std::uint64_t titleId = popupTitle ? popupTitle->InstanceId() : 0;
    if (isStaying && titleId == placedTitleId && !covers(subject) && !coversTitle()) return;
    placedTitleId = titleId;
    place(1, kHighPlace);
    if (covers(subject)) {
        place(0, kLowPlace);
    } else if (coversTitle()) {
        place(0, kBottomPlace);
    }
    if (!covers(subject)) return;
    // A popup whose title and buttons fill both places: the box gives up some of the popup's middle instead, above a
    // subject in the lower half of the screen and below one in the upper half.
    const Node& layer = box.Parent() ? *box.Parent() : box;
    const Rect screen = layer.WorldRect();
    const Rect target = subject->WorldRect();
    const float unitsPerWorld = screen.Height() > 0 ? layer.Size().y / screen.Height() : 1.0f;
    if (target.Center().y < screen.Center().y) {
        place(0, (target.max.y - screen.min.y) * unitsPerWorld + kBesideGap);
    } else {
        place(1, (target.min.y - screen.max.y) * unitsPerWorld - kBesideGap);
    }
}

void UICutsceneTalk::StopTimer() {
    KillRoutines(kTalkTag);
}

void UICutsceneTalk::SetActive(bool isActive) {
    if (!isActive) StopTimer();
    GetNode()->SetActive(isActive);
}
