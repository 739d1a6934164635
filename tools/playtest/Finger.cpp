#include "playtest/Finger.h"

#include "engine/base/Time.h"
#include "playtest/Session.h"

namespace {

constexpr int kDragFrames = 15;
constexpr int kRestFrames = 15;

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
    session.RunFor(std::max<double>(seconds, Time::kStep));
    LetGo(session, point);
}

void Finger::Drag(Session& session, Vec2 from, Vec2 to) {
    Input::QueuePointerDown(from);
    session.Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::QueuePointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        session.Step();
    }
    session.Step(kRestFrames);
    LetGo(session, to);
}

void Finger::Press(Session& session, Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    session.Step();
}
