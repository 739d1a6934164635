/*
 * Moves an icon frame by frame from its start to a target and then runs the arrival action. The
 * curve's control point is fixed at the start, while a followed target is read again each frame.
 */
#include "ui/framework/particles/UIParticleMover.h"

#include "core/Util.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace {
constexpr float kMaxBendDegrees = 45;
}

Vec2 UIParticleMover::GetBezierCurvePosition(eBezierDirection direction, Vec2 start, Vec2 target, float bezierSize) {
    if (direction == eBezierDirection::Random) return start + Random::InsideUnitCircle() * bezierSize;
    const float heading = AngleOf(direction == eBezierDirection::Target ? target - start : start - target);
    // The control point lies bezierSize from the start, up to 45 degrees either side of the
    // heading, however far the target is.
    return start + DirectionOf(heading + Random::Range(-kMaxBendDegrees, kMaxBendDegrees)) * bezierSize;
}

// The flight is taken by value, so changing the icon's fields later does not disturb a flight
// under way.
Routine UIParticleMover::Move(Flight flight, Method::FunctionVoid onArrival) {
    Node& icon = *GetNode();
    const Vec2 start = flight.startPosition;
    Vec2 end = flight.isFollow && flight.targetTrans ? flight.targetTrans->Position() : flight.targetPosition;
    const Vec2 control =
        flight.isBezier ? GetBezierCurvePosition(flight.bezierDirection, start, end, flight.bezierSize) : Vec2{};
    icon.SetPosition(start);
    icon.SetLocalScale(flight.startScale);

    // A moveTime of 0 skips the loop, and with it the division below, and goes straight to the
    // arrival.
    for (float elapsed = 0, velocity = 0; elapsed < flight.moveTime;) {
        co_await NextFrame();
        const float step = Time::DeltaTime();
        // Acceleration adds extra time per frame. With 4 and steps of 0.1, velocity grows by 0.02
        // a frame, so elapsed runs 0.1, 0.22, 0.36.
        elapsed += step + velocity;
        velocity += flight.acceleration * 0.5f * step * step;

        if (flight.isFollow) {
            // Leaves only the loop, so the arrival action still runs.
            if (!flight.targetTrans) break;
            end = flight.targetTrans->Position();
        }
        const float t = Clamp01(elapsed / flight.moveTime);
        const Vec2 position = flight.isBezier ? Util::GetBezier(start, control, end, t) : Lerp(start, end, t);
        // Must come before SetPosition, since the heading is measured from the previous position.
        if (flight.isLockRotation) icon.SetLocalRotation(AngleOf(position - icon.Position()));
        icon.SetPosition(position);
        if (flight.lastScale != 1) icon.SetLocalScale(Lerp(flight.startScale, flight.lastScale, t));
    }
    onArrival();
}
