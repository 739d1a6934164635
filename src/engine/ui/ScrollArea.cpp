/*
 * Moves content along one axis by a single offset, which grows toward the content's end. Dragging
 * changes the offset directly and leaves a velocity behind; Update then coasts on it, springs back
 * from past an end and calls OnSettle. Both go through MoveTo, which has the subclass place its
 * content before onScroll fires.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ScrollView);

namespace {
constexpr float kRestSpeed = 5;
constexpr float kWheelSpeed = 700;
// Past an end the content follows the finger by this share, and springs back by this share each frame.
constexpr float kStretchShare = 0.35f;
constexpr float kSpringShare = 0.2f;
constexpr float kSpringRest = 0.5f;
}  // namespace

void ScrollArea::SetOffset(float newOffset) {
    velocity = 0;
    MoveTo(IsEndless() ? newOffset : std::clamp(newOffset, 0.0f, MaxOffset()));
}

void ScrollArea::OnBeginDrag(const PointerEvent&) {
    isDragging = isDraggable;
    if (isDragging) velocity = 0;
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    // The pointer's movement is brought into the node's space and negated: pushing a vertical list
    // up by 10 advances the offset by 10.
    float distance = -glm::dot(GetNode()->ToWorld().Inverse().Vector(event.delta), Direction());
    // The signs agree only when the drag leads further out; dragging back in keeps its full
    // length.
    if (Overshoot() * distance > 0) distance *= kStretchShare;
    // Averaged with the previous speed, so a single uneven event does not decide the fling.
    velocity = Lerp(velocity, distance / Time::kStep, 0.5f);
    MoveTo(offset + distance);
}

void ScrollArea::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

void ScrollArea::OnWheel(float notches) {
    if (isDraggable) velocity -= notches * kWheelSpeed;
}

void ScrollArea::Bind(Binder& bind) {
    GetNode()->SetClips(true);
    GetNode()->SetTouchTarget(true);
    bind.Value("horizontal", isHorizontal);
    bind.Value("draggable", isDraggable);
    bind.Value("deceleration", deceleration);
    bind.Event("scroll", onScroll);
}

float ScrollArea::WindowLength() const {
    return GetNode()->Size()[Axis()];
}

void ScrollArea::MoveTo(float newOffset) {
    offset = newOffset;
    ShowOffset();
    onScroll();
}

void ScrollArea::Update() {
    if (isDragging) return;
    const float overshoot = Overshoot();
    if (velocity != 0 || overshoot != 0) {
        // The power makes the slowing independent of frame rate: at 0.135, a speed of 1000 is 135
        // after a second. Past an end, speed is cut per frame instead.
        velocity *= overshoot != 0 ? kStretchShare : std::pow(deceleration, Time::DeltaTime());
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
        // The last half unit is closed at once, since a share of the rest would never quite reach
        // the end.
        const float spring = std::abs(overshoot) < kSpringRest ? overshoot : overshoot * kSpringShare;
        MoveTo(offset + velocity * Time::DeltaTime() - spring);
    }
    OnSettle();
}

float ScrollArea::Overshoot() const {
    // Negative before the start, positive past the end, zero between them.
    return IsEndless() ? 0 : offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::Bind(Binder& bind) {
    ScrollArea::Bind(bind);
    bind.Field("Content", content);
    // Pinned at the start, stretched across.
    const bool isRow = Axis() == 0;
    content->SetAnchors(isRow ? Vec2{0, 0} : Vec2{0, 1}, isRow ? Vec2{0, 1} : Vec2{1, 1});
    content->SetPivot(isRow ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
    // Keeps the length along the axis and zeroes the other side, so the content matches the window
    // across.
    content->SetSizeDelta(content->SizeDelta() * glm::abs(Direction()));
    ShowOffset();
}

float ScrollView::ContentLength() const {
    return content->Size()[Axis()];
}

void ScrollView::ShowOffset() {
    content->SetAnchoredPosition(-Direction() * Offset());
}
