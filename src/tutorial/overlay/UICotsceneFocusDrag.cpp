/*
 * Shows a drag as one hole around two nodes and a finger looping between them. SetStart and
 * SetTarget come first, since OnEnter measures both ends once to size and centre the hole. It then
 * starts the closing tween and the finger's routine, which runs until an end is gone or
 * SetActive(false) stops it.
 */
#include "tutorial/overlay/UICotsceneFocusDrag.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UICotsceneFocusDrag);

namespace {

// The finger pressing on the start as it picks up and carries, and lifted, pointing, once it has let go.
constexpr std::string_view kFingerPressing = "ui_202";
constexpr std::string_view kFingerPointing = "ui_201";
// Added to the measured size: the hole opens 150 larger and closes in to 50 larger, which leaves
// 25 on each side.
constexpr Vec2 kOpeningSpace{150};
constexpr Vec2 kSpace{50};
constexpr float kClosingSeconds = 0.5f;
constexpr float kGripSeconds = 0.4f;
constexpr float kCarrySeconds = 1;
// One round lasts 0.4 + 1 + 2 = 3.4 seconds.
constexpr float kRestSeconds = 2;
constexpr std::string_view kDragTag = "Drag";

}  // namespace

void UICotsceneFocusDrag::Bind(Binder& bind) {
    bind.Field("ImageFocus", ImageFocus);
    bind.Field("RectFinger", RectFinger);
    bind.Field("ImageFinger", ImageFinger);
}

void UICotsceneFocusDrag::SetStart(Node* start, float width, float height) {
    GoStart = start;
    StartSize = {width, height};
}

void UICotsceneFocusDrag::SetTarget(Node* target, float width, float height) {
    GoTarget = target;
    TargetSize = {width, height};
}

void UICotsceneFocusDrag::OnEnter() {
    SetActive(true);
    if (!GoStart || !GoTarget) return;
    const Node& screen = *GetNode()->Parent();
    const Vec2 start = GoStart->Position(), target = GoTarget->Position();
    StartLocalPosition = screen.WorldToLocal(start);
    TargetLocalPosition = screen.WorldToLocal(target);
    // The world centre positions the hole, while the local one serves to measure its size in the
    // parent's units.
    CenterPosition = (start + target) * 0.5f;
    CenterLocalPosition = (StartLocalPosition + TargetLocalPosition) * 0.5f;
    // Length along one axis: the distance between the ends plus half of each size. Ends at -100
    // and 200, both 100 wide, have their centre at 50 and give 150 + 50 + 150 + 50 = 400.
    const auto span = [](float centre, float from, float to, float fromSize, float toSize) {
        return std::abs(centre - from) + fromSize / 2 + std::abs(centre - to) + toSize / 2;
    };
    Size = {span(CenterLocalPosition.x, StartLocalPosition.x, TargetLocalPosition.x, StartSize.x, TargetSize.x),
            span(CenterLocalPosition.y, StartLocalPosition.y, TargetLocalPosition.y, StartSize.y, TargetSize.y)};
    OnFocus();
}

void UICotsceneFocusDrag::OnFocus() {
    ImageFocus->SetPosition(CenterPosition);
    // A closing tween left from an earlier entry would go on writing the size over the new one.
    Tweens::Kill(ImageFocus.Get());
    ImageFocus->SetSizeDelta(Size + kOpeningSpace);
    Tweens::SizeDelta(ImageFocus.Get(), Size + kSpace, kClosingSeconds);
    Rerun(CorDrag(), kDragTag);
}

Routine UICotsceneFocusDrag::CorDrag() {
    while (GoStart && GoTarget) {
        Tweens::Kill(RectFinger.Get());
        // Positions are read afresh each round, so the finger follows ends that have moved, while
        // the hole stays where OnEnter put it.
        RectFinger->SetPosition(GoStart->Position());
        RectFinger->SetSizeDelta(StartSize);
        ImageFinger->SetSprite(kFingerPressing);
        co_await Seconds(kGripSeconds);
        Tweens::Move(RectFinger.Get(), GoTarget->Position(), kCarrySeconds);
        Tweens::SizeDelta(RectFinger.Get(), TargetSize, kCarrySeconds);
        // The tweens run on their own; waiting exactly their length changes the sprite as the
        // finger arrives.
        co_await Seconds(kCarrySeconds);
        ImageFinger->SetSprite(kFingerPointing);
        co_await Seconds(kRestSeconds);
    }
}

void UICotsceneFocusDrag::SetActive(bool isActive) {
    if (!isActive) {
        // The routine and the tweens it started are separate, so stopping the loop alone would
        // leave the finger gliding.
        KillRoutines();
        Tweens::Kill(RectFinger.Get());
    }
    GetNode()->SetActive(isActive);
}
