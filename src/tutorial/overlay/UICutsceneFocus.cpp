#include "tutorial/overlay/UICutsceneFocus.h"

#include "core/scene/ResolutionManager.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(UICutsceneFocus);

namespace {

// Room between the target's edges and the hole's, so that the frame never covers what it points at.
constexpr float kDefaultSpace = 50;
// The hole starts this much larger and closes in on the target.
constexpr float kOpeningExtra = 100;
constexpr float kClosingSeconds = 0.5f;

// The finger sits at the hole's lower right, tilted to point up and left at it.
constexpr Vec2 kFingerAnchor{1, 0};
constexpr Vec2 kFingerPivot{0.33f, 1};
constexpr Vec2 kFingerOffset{-34, 32};
constexpr float kFingerTilt = 45;
// How far the tilted finger reaches past its frame; nearer the edge than this it turns back towards the middle.
constexpr float kFingerReachX = 264;
constexpr float kFingerReachY = 240;
constexpr Vec2 kFingerUnderAnchor{0.5f, 0};
constexpr Vec2 kFingerUnderPivot{0.5f, 1};

}  // namespace

void UICutsceneFocus::Bind(Binder& bind) {
    bind.Field("ImageFocus", ImageFocus);
    bind.Field("RectFinger", RectFinger);
    bind.Field("RectImageFinger", RectImageFinger);
    bind.Field("TextFinger", TextFinger);
    bind.Action("OnFocusClick", &UICutsceneFocus::OnFocusClick);
}

void UICutsceneFocus::Initialize() {
    isCopyButtonEvent = true;
    isFingerActive = true;
    onEvent = nullptr;
    triggerEventList.clear();
    RectImageFinger->SetAnchors(kFingerAnchor, kFingerAnchor);
    RectImageFinger->SetPivot(kFingerPivot);
    RectImageFinger->SetAnchoredPosition(kFingerOffset);
    RectImageFinger->SetLocalRotation(kFingerTilt);
    RectImageFinger->SetLocalScale(1);
    TextFinger->SetActive(false);
    SetSpaceSize(kDefaultSpace, kDefaultSpace);
    eventMessage = EventMessage::Create(eMessage::OnFocusComplete);
}

void UICutsceneFocus::SetSpaceSize(float width, float height) {
    focusSpaceWidth = width;
    focusSpaceHeight = height;
}

bool UICutsceneFocus::OnEnter(const TableTutorialData& row) {
    FocusObject = TutorialManager::GetFocusObject(row.focusKey);
    if (!FocusObject) return false;
    OnEnter(FocusObject->GetNode(), FocusObject->FocusType);
    return true;
}

void UICutsceneFocus::OnEnter(Node* target, eFocusType flags) {
    SetActive(true);
    GoFocus = target;
    OnStartFocus(flags);
}

void UICutsceneFocus::OnStartFocus(eFocusType flags) {
    const auto has = [flags](eFocusType flag) { return (static_cast<int>(flags) & static_cast<int>(flag)) != 0; };
    if (has(eFocusType::Object)) OnFocus();
    if (has(eFocusType::Button)) OnButtonFocus(true);
    if (has(eFocusType::Camera)) OnButtonFocus(false);
    if (has(eFocusType::EvnetTrigger)) OnEventTriggerFocus();
}

// A world target (the camera's) takes its taps whatever state its button is in.
void UICutsceneFocus::OnButtonFocus(bool isInteractableOnly) {
    OnFocus();
    if (!GoFocus || !isCopyButtonEvent) return;
    auto* button = GoFocus->GetComponent<Button>();
    if (button && (!isInteractableOnly || button->IsInteractable())) onEvent = button;
}

void UICutsceneFocus::OnEventTriggerFocus() {
    OnFocus();
    if (!GoFocus || !isCopyButtonEvent) return;
    if (auto* trigger = GoFocus->GetComponent<TouchArea>()) triggerEventList.emplace_back(trigger);
}

void UICutsceneFocus::OnFocus() {
    // A point has no rectangle to frame.
    if (!GoFocus || GoFocus->Size() == Vec2{}) return;
    // Measured on screen, so that a target in the world, seen through a zoomed camera, is framed as it looks.
    const Rect target = GoFocus->WorldRect();
    const Node& screen = *ImageFocus->Parent();
    const Vec2 size =
        screen.WorldToLocal(target.max) - screen.WorldToLocal(target.min) + Vec2{focusSpaceWidth, focusSpaceHeight};

    ImageFocus->SetPosition(target.Center());
    Tweens::Kill(ImageFocus.Get());
    ImageFocus->SetSizeDelta(size + Vec2{kOpeningExtra});
    Tweens::SizeDelta(ImageFocus.Get(), size, kClosingSeconds);

    RectFinger->SetActive(isFingerActive);
    if (!isFingerActive) return;
    RectFinger->SetPosition(target.Center());
    RectFinger->SetSizeDelta(size);
    MirrorFinger();
}

void UICutsceneFocus::MirrorFinger() {
    const Vec2 place = RectFinger->AnchoredPosition();
    const Vec2 size = RectFinger->Size();
    const Vec2 screen = ResolutionManager::Instance()->CurrentResolution;
    const bool isRoomRight = screen.x / 2 >= place.x + size.x / 2 + kFingerReachX;
    const bool isRoomLeft = -screen.x / 2 <= place.x - size.x / 2 - kFingerReachX;
    // A target nearly as wide as the screen leaves no corner room on either side: the finger stands upright under
    // the middle of its lower edge instead.
    const bool isWide = !isRoomRight && !isRoomLeft;
    RectImageFinger->SetAnchors(isWide ? kFingerUnderAnchor : kFingerAnchor,
                                isWide ? kFingerUnderAnchor : kFingerAnchor);
    RectImageFinger->SetPivot(isWide ? kFingerUnderPivot : kFingerPivot);
    RectImageFinger->SetAnchoredPosition(isWide ? Vec2{} : kFingerOffset);
    RectImageFinger->SetLocalRotation(isWide ? 0 : kFingerTilt);
    const float x = isWide || isRoomRight ? 1.0f : -1.0f;
    const float y = -screen.y / 2 > place.y - kFingerReachY - size.y / 2 ? -1.0f : 1.0f;
    RectFinger->SetLocalScale({x, y});
}

void UICutsceneFocus::OnFocusClick() {
    if (onEvent) onEvent->onClick();
    if (!triggerEventList.empty()) {
        const PointerEvent tap{.world = Input::PointerWorld(), .screen = Input::PointerScreen()};
        for (const Ref<TouchArea>& trigger : std::vector(triggerEventList)) {
            if (trigger) trigger->onClick(tap);
        }
    }
    // Out of the slot before it is sent: the send may end this tutorial and start one that arms the slot anew.
    if (std::optional<EventMessage> message = std::exchange(eventMessage, std::nullopt)) {
        TutorialManager::Instance()->OnEvent(*message);
    }
}

bool UICutsceneFocus::OnEnterCounter(const TableTutorialData& row) {
    Initialize();
    SetEventMessage(std::nullopt);
    if (!OnEnter(row)) return false;
    RectFinger->SetLocalScale(1);
    return true;
}

void UICutsceneFocus::ShowFingerCount(int count, int needed) {
    const Vec2 middle{0.5f, 0.5f};
    RectImageFinger->SetAnchors(middle, middle);
    RectImageFinger->SetPivot({0.5f, 1});
    RectImageFinger->SetAnchoredPosition({});
    RectImageFinger->SetLocalRotation(0);
    RectImageFinger->SetLocalScale(1);
    TextFinger->SetActive(true);
    TextFinger->SetText(Format("{0}/{1}", count, needed));
}

void UICutsceneFocus::SetActive(bool isActive) {
    GetNode()->SetActive(isActive);
}
