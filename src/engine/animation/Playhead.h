// A place in a playing clip. It hands out what it passes one thing at a time, so that a listener may stop the clip
// between two events of the same frame.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/animation/Clip.h"

class Playhead final {
public:
    Playhead() = default;
    // Events before `start` are left out of the first lap.
    Playhead(const Clip& clip, bool loops, float start = 0);

    const Clip* GetClip() const { return clip; }
    // Within the current lap.
    float Time() const { return std::min(time, clip->length); }
    bool IsFinished() const { return isFinished; }

    void Advance(float seconds) { time += seconds; }
    // As that many calls of Advance, each of which also adds `seconds` to `alongside` (the age of the clip's playing):
    // the two sums are taken side by side, in registers.
    void Advance(float seconds, std::int64_t times, float& alongside) {
        float sum = time;
        float other = alongside;
        for (std::int64_t i = 0; i < times; ++i) {
            sum += seconds;
            other += seconds;
        }
        time = sum;
        alongside = other;
    }
    // The same for a looping clip without events, whose ends are then passed unheard: each step that reaches an end
    // starts the next lap as TakeEnd would. True when any end was passed.
    bool AdvanceLooping(float seconds, std::int64_t times, float& alongside) {
        float sum = time;
        float other = alongside;
        const float length = clip->length;
        bool hasEnded = false;
        for (std::int64_t i = 0; i < times; ++i) {
            sum += seconds;
            other += seconds;
            while (!(sum + kTolerance < length)) {
                sum -= length;
                hasEnded = true;
            }
        }
        time = sum;
        alongside = other;
        return hasEnded;
    }
    // A looping clip without events: nothing but its ends is ever due, and each only starts the next lap.
    bool OnlyLaps() const { return loops && clip->events.empty(); }
    // Whether time has passed an event or an end that has not been taken. Asked of every playing clip in every frame,
    // so it reads the playhead alone, never the clip.
    bool HasDue() const { return !(due > time + kTolerance); }
    // How far time may move on before HasDue: infinite once nothing more is due.
    float TimeToDue() const { return due - (time + kTolerance); }
    // The next event that time has passed in this lap, or null.
    const ClipEvent* TakeEvent();
    // True once for each end of the clip that time has passed; a looping clip then starts its next lap.
    bool TakeEnd();

private:
    // A sum of frame steps falls a hair short of the round time it stands for.
    static constexpr float kTolerance = 1e-4f;

    // The earlier of the next event and the end not yet taken.
    void FindDue();

    const Clip* clip = nullptr;
    float time = 0;
    float due = std::numeric_limits<float>::infinity();
    std::size_t nextEvent = 0;
    bool loops = false;
    bool isFinished = false;
};
