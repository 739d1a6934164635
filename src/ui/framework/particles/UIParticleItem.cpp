/*
 * Flies one pooled icon to its target. Reset clears the last use, the setters choose a start,
 * OnBuild works out the path in viewport units and calls OnEnter, and OnMove runs the flight.
 * Arriving, being dropped and being disabled all lead to End, which returns the icon to its pool
 * and runs its actions. The flag isUnderWay keeps Drop and OnDisable from ending a flight that is
 * already over.
 */
#include "ui/framework/particles/UIParticleItem.h"

#include "engine/base/Random.h"
#include "engine/camera/Camera.h"

namespace {

// The corners take turns across all icons, clockwise from the top right.
struct CornerTurns {
    Vec2 Next() {
        constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
        // The count runs on and the remainder wraps it: turn 5 gives index 1, the bottom right.
        return kCorners[turn++ % kCorners.size()];
    }

    std::size_t turn = 0;
};

// On which side of its target an icon starts.
Vec2 StartSide(eUIParticleDirection direction) {
    using enum eUIParticleDirection;
    // The side is opposite to the flight: an icon that flies Down starts above its target, at {0,
    // 1}. Directions without a case start below.
    switch (direction) {
        case SquareVertex: return Engine::Current().Service<CornerTurns>().Next();
        case Down: return {0, 1};
        case Left: return {1, 0};
        case Right: return {-1, 0};
        case UpLeft: return {1, -1};
        case UpRight: return {-1, -1};
        case DownLeft: return {1, 1};
        case DownRight: return {-1, 1};
        default: return {0, -1};
    }
}

bool IsOnScreen(Vec2 viewport) {
    constexpr float kTolerance = 0.01f;
    return Rect{Vec2(0), Vec2(1)}.Grown(kTolerance).Contains(viewport);
}

}  // namespace

// Call it before the setters, since it wipes the start, the speed and the actions. It leaves
// directionType and its range alone, so each flight needs SetStartPosition or SetDirection again.
void UIParticleItem::Reset(Pool* home, Vec2 targetPosition, bool performanceMode) {
    pool = home;
    flight = {};
    flight.targetPosition = targetPosition;
    isPerformanceMode = performanceMode;
    speed = 1;
    startRandomViewPortSize = kRandomPositionSize;
    endAction = endComplete = nullptr;
    GetNode()->ResetPose();
    GetNode()->SetSortingOrder(std::nullopt);
}

void UIParticleItem::SetStartPosition(Vec2 position) {
    directionType = eUIParticleDirection::None;
    flight.startPosition = position;
}

void UIParticleItem::SetDirection(eUIParticleDirection direction, float range) {
    directionType = direction;
    startViewPortRange = range;
}

void UIParticleItem::OnBuild() {
    isUnderWay = true;
    const Vec2 target = Screen::WorldToViewport(flight.targetPosition);
    bool isSeen = false;
    if (directionType == eUIParticleDirection::None) {
        const Vec2 start = Screen::WorldToViewport(flight.startPosition);
        // A given start comes without a range, so its distance serves for the move time below:
        // from {0.1, 0.5} to {0.4, 0.9} that is 0.5.
        startViewPortRange = Distance(start, target);
        isSeen = IsOnScreen(start);
    } else {
        const Vec2 start = ChooseViewportStart(target);
        flight.startPosition = Screen::ViewportToWorld(start);
        isSeen = IsOnScreen(start) || IsOnScreen(target);
    }
    // For a given start only that point counts as seen; for a direction, either end will do.
    if (isPerformanceMode && !isSeen) return End(Ending::Dropped);

    // A range of 0.5 at speed 1 gives 0.5, or 1 on a Bezier path. The random shift of a start is
    // not counted, so icons of one range take equally long.
    flight.moveTime = startViewPortRange / speed * (flight.isBezier ? 2.0f : 1.0f);
    GetNode()->SetPosition(flight.startPosition);
    GetNode()->SetLocalScale(flight.startScale);
    OnEnter();
}

void UIParticleItem::Drop() {
    if (isUnderWay) End(Ending::Dropped);
}

void UIParticleItem::OnMove() {
    Run(Move(flight, [this] { End(Ending::Arrived); }));
}

void UIParticleItem::OnDisable() {
    // An icon that is still active itself was hidden with its screen; any other was taken back by its pool.
    if (isUnderWay) End(ActiveSelf() ? Ending::Arrived : Ending::Dropped);
}

Vec2 UIParticleItem::ChooseViewportStart(Vec2 target) const {
    // Makes a vertical offset as many pixels long as a horizontal one.
    const Vec2 evenAxes{1, Screen::Size().x / Screen::Size().y};
    if (directionType == eUIParticleDirection::Circle) {
        return target + Random::InsideUnitCircle() * startViewPortRange * evenAxes;
    }
    Vec2 offset = StartSide(directionType) * startViewPortRange;
    for (const int axis : {0, 1}) {
        offset[axis] += Random::Range(-startRandomViewPortSize[axis], startRandomViewPortSize[axis]);
    }
    // On a screen of 1000 by 2000 the vertical factor is 0.5, so an offset of 0.1 is 100 pixels on
    // both axes.
    return target + offset * evenAxes;
}

void UIParticleItem::End(Ending ending) {
    // The actions run last, from locals: either may spawn this very icon again.
    const Method::FunctionVoid onArrival = std::exchange(endAction, nullptr);
    const Method::FunctionVoid onComplete = std::exchange(endComplete, nullptr);
    // Cleared before Despawn: if that disables the icon, OnDisable finds the flight over and does
    // not end it again.
    isUnderWay = false;
    KillRoutines();
    pool->Despawn(GetNode());
    if (onArrival) onArrival();
    // endAction runs for a dropped icon too, endComplete only for one that arrived.
    if (onComplete && ending == Ending::Arrived) onComplete();
}
