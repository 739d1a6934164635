/*
 * Steps through a clip's events and end, keeping the time of the nearest one in `due`, which
 * FindDue must renew whenever the next event or the finished state changes.
 */
#include "engine/animation/Playhead.h"

Playhead::Playhead(const Clip& clip, bool loops, float start) : clip(&clip), time(start), loops(loops) {
    while (nextEvent < clip.events.size() && clip.events[nextEvent].time < start) ++nextEvent;
    FindDue();
}

const ClipEvent* Playhead::TakeEvent() {
    if (nextEvent == clip->events.size() || clip->events[nextEvent].time > time + kTolerance) return nullptr;
    const ClipEvent* event = &clip->events[nextEvent++];
    FindDue();
    return event;
}

bool Playhead::TakeEnd() {
    if (isFinished || time + kTolerance < clip->length) return false;
    if (loops) {
        // Keeps the overshoot: with a length of 1, 1.02 becomes 0.02. Events not yet taken are
        // dropped by the reset below, so take them first.
        time -= clip->length;
        nextEvent = 0;
    } else {
        time = clip->length;
        isFinished = true;
    }
    FindDue();
    return true;
}

void Playhead::FindDue() {
    due = isFinished ? std::numeric_limits<float>::infinity() : clip->length;
    if (nextEvent < clip->events.size()) due = std::min(due, clip->events[nextEvent].time);
}
