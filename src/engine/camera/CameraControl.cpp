/*
 * Moves the camera's node in three ways that can be switched separately. CameraFollow closes in on
 * its targets late in the frame, while CameraPan turns drags and wheel turns into a vertical speed
 * that its Update uses up. CameraBounds pushes the node back inside the limits, both late in each
 * frame and straight after every step of a pan.
 */
#include "engine/camera/CameraControl.h"

#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CameraFollow);
REGISTER_COMPONENT(CameraPan);
REGISTER_COMPONENT(CameraBounds);

namespace {
constexpr float kFollowSharePerFrame = 0.15f;
constexpr float kCoastKeptPerFrame = 0.92f;
// Losing a fixed share each frame never quite reaches zero, so a speed below this is cut to zero,
// the value at which CameraPan::Update can rest.
constexpr float kRestSpeed = 0.05f;
constexpr float kWheelSpeed = 10;
}  // namespace

void CameraFollow::RemoveTarget(const Node* target) {
    std::erase_if(targets, [target](const Node* other) { return other == target; });
}

void CameraFollow::Reset() {
    if (const auto center = Center()) GetNode()->SetPosition(*center);
    if (auto* camera = GetNode()->GetComponent<Camera>()) camera->SetOrthographicSize(Camera::kDefaultSize);
}

void CameraFollow::LateUpdate() {
    // Each frame covers 0.15 of the distance still left: from 10 units away it moves 1.5, then
    // 1.275, slowing as it nears.
    if (const auto center = Center())
        GetNode()->SetPosition(Lerp(GetNode()->Position(), *center, kFollowSharePerFrame));
}

std::optional<Vec2> CameraFollow::Center() const {
    Vec2 sum{};
    float count = 0;
    for (const Node* target : targets) {
        if (!target) continue;
        sum += target->Position();
        ++count;
    }
    // With no live target there is no center, and the camera stays where it is.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

void CameraPan::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    velocity = 0;
}

void CameraPan::OnDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    MoveBy(-event.delta.y);
    // Goes halfway to the speed of this step, which smooths uneven drags: a delta of 0.2 in 0.02
    // seconds is a speed of -10, and from rest the velocity becomes -5.
    velocity = Lerp(velocity, -event.delta.y / Time::kStep, 0.5f);
    Rouse(FramePhase::Update);
}

void CameraPan::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    Rouse(FramePhase::Update);
}

void CameraPan::OnWheel(float notches) {
    // Turns add up, and opposite ones cancel. One notch from rest coasts about 2.5 units before it
    // stops.
    velocity += notches * kWheelSpeed;
    Rouse(FramePhase::Update);
}

void CameraPan::OnEnable() {
    Stop();
    Input::SetBackgroundHandler(this);
}

void CameraPan::OnDisable() {
    Input::SetBackgroundHandler(nullptr);
}

void CameraPan::Update() {
    // Held or still, it has nothing to do until a drag or the wheel sets it coasting.
    if (isDragging || velocity == 0) return Rest(FramePhase::Update);
    MoveBy(velocity * Time::kStep);
    // A finger on the screen catches the view.
    velocity = std::abs(velocity) < kRestSpeed || Input::IsPointerHeld() ? 0 : velocity * kCoastKeptPerFrame;
}

void CameraPan::MoveBy(float distance) {
    GetNode()->SetPosition(GetNode()->Position() + Vec2{0, distance});
    if (auto* bounds = GetNode()->GetComponent<CameraBounds>(); bounds && bounds->IsRunning()) bounds->Apply();
}

void CameraBounds::Apply() {
    const Vec2 half = Screen::View().Size() * 0.5f;
    const Vec2 before = GetNode()->Position();
    Vec2 position = before;
    // The order decides who wins when the view is larger than the limits. With limits 0 and 8 and
    // a view 10 wide, the right one allows at most 3 and the left one then lifts it to 5.
    if (right) position.x = std::min(position.x, *right - half.x);
    if (left) position.x = std::max(position.x, *left + half.x);
    if (bottom) position.y = std::max(position.y, *bottom + half.y);
    if (top) position.y = std::min(position.y, *top - half.y);
    if (position != before) GetNode()->SetPosition(position);
}

void CameraBounds::Bind(Binder& bind) {
    for (auto [name, limit] : {std::pair{"left", &left}, {"right", &right}, {"bottom", &bottom}, {"top", &top}}) {
        // A limit is created only if its attribute is given; the others stay unset, and Apply
        // passes over them.
        if (bind.Has(name)) bind.Value(name, limit->emplace());
    }
}
