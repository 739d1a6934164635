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

void UICutsceneTalk::PlaceClearOf(const Node* hole, const Node* popupTitle) {
    Node& box = *GetNode();
    const auto place = [&box](float top, float y) {
        box.SetAnchors({0, top}, {1, top});
        box.SetPivot({0.5f, top});
        box.SetAnchoredPosition({0, y});
    };
    place(1, kHighPlace);
    const Rect high = box.WorldRect();
    if (hole && hole->ActiveInHierarchy() && high.Overlaps(hole->WorldRect())) return place(0, kLowPlace);
    if (popupTitle && popupTitle->ActiveInHierarchy() && high.Overlaps(AtFullSize(*popupTitle, box)))
        place(0, kBottomPlace);
}

void UICutsceneTalk::StopTimer() {
    KillRoutines(kTalkTag);
}

void UICutsceneTalk::SetActive(bool isActive) {
    if (!isActive) StopTimer();
    GetNode()->SetActive(isActive);
}
