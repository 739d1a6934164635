/*
 * Plays gestures by queueing input events and stepping the session, so that the game handles each
 * stage before the next. Down, Slide and Up share one resting point: Slide and Up need a Down
 * before them, since value() throws when there is none.
 */
#include "playtest/Finger.h"

#include <optional>

#include "engine/base/Time.h"
#include "playtest/Session.h"

namespace {

constexpr int kDragFrames = 15;
constexpr int kRestFrames = 15;

// Where a finger put down by Down rests, until Up.
std::optional<Vec2> restingAt;

void Move(Session& session, Vec2 from, Vec2 to) {
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The last frame gives 15 / 15 = 1 and so lands exactly on the target.
        Input::QueuePointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        session.Step();
    }
    session.Step(kRestFrames);
}

void LetGo(Session& session, Vec2 point) {
    Input::QueuePointerUp(point);
    session.Step();
}

}  // namespace

void Finger::Tap(Session& session, Vec2 point) {
    Hold(session, point, 0);
}

void Finger::Hold(Session& session, Vec2 point, double seconds) {
    Input::QueuePointerDown(point);
    // Lasts at least one step, even for Tap's 0 seconds, so that press and release reach the game
    // in different steps.
    session.RunFor(std::max<double>(seconds, Time::kStep));
    LetGo(session, point);
}

void Finger::Drag(Session& session, Vec2 from, Vec2 to) {
    Input::QueuePointerDown(from);
    session.Step();
    Move(session, from, to);
    LetGo(session, to);
}

void Finger::Down(Session& session, Vec2 point) {
    Input::QueuePointerDown(point);
    session.Step();
    restingAt = point;
}

void Finger::Slide(Session& session, Vec2 to) {
    Move(session, restingAt.value(), to);
    restingAt = to;
}

void Finger::Up(Session& session) {
    LetGo(session, std::exchange(restingAt, std::nullopt).value());
}

void Finger::Forget() {
    restingAt.reset();
}

bool Finger::IsDown() {
    return restingAt.has_value();
}

void Finger::Press(Session& session, Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    session.Step();
}
