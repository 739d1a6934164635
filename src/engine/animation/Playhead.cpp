#include "engine/animation/Playhead.h"

namespace {
// A sum of frame steps falls a hair short of the round time it stands for.
constexpr float kTolerance = 1e-4f;
}  // namespace

Playhead::Playhead(const Clip& clip, bool loops, float start) : clip(&clip), time(start), loops(loops) {
    while (nextEvent < clip.events.size() && clip.events[nextEvent].time < start) ++nextEvent;
}

const ClipEvent* Playhead::TakeEvent() {
    if (nextEvent == clip->events.size() || clip->events[nextEvent].time > time + kTolerance) return nullptr;
    return &clip->events[nextEvent++];
}

bool Playhead::TakeEnd() {
    if (isFinished || time + kTolerance < clip->length) return false;
    if (loops) {
        time -= clip->length;
        nextEvent = 0;
    } else {
        time = clip->length;
        isFinished = true;
    }
    return true;
}
