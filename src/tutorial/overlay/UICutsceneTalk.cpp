#include "tutorial/overlay/UICutsceneTalk.h"

#include "core/bus/EventMessage.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/animation/Animator.h"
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

void UICutsceneTalk::PlaceClearOf(const Node* hole) {
    Node& box = *GetNode();
    const auto place = [&box](float top, float y) {
        box.SetAnchors({0, top}, {1, top});
        box.SetPivot({0.5f, top});
        box.SetAnchoredPosition({0, y});
    };
    place(1, kHighPlace);
    if (hole && hole->ActiveInHierarchy() && box.WorldRect().Overlaps(hole->WorldRect())) place(0, kLowPlace);
}

void UICutsceneTalk::StopTimer() {
    KillRoutines(kTalkTag);
}

void UICutsceneTalk::SetActive(bool isActive) {
    if (!isActive) StopTimer();
    GetNode()->SetActive(isActive);
}
