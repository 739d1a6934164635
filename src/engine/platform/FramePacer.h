// Decides how many fixed steps the time that has passed is worth.
#pragma once

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/base/Time.h"

class FramePacer final {
public:
    // After a stall the game catches up this much and forgets the rest.
    static constexpr int kMaxSteps = 5;

    explicit FramePacer(double now) : nextStep(now) {}

    int TakeSteps(double now) {
        if (now < nextStep) return 0;
        nextStep = std::max(nextStep, now - (kMaxSteps - 0.5) * kStep);
        const int steps = 1 + SaturateCast<int>((now - nextStep) / kStep);
        nextStep += steps * kStep;
        return steps;
    }

    double SecondsToNextStep(double now) const { return std::max(nextStep - now, 0.0); }

private:
    static constexpr double kStep = 1.0 / Time::kFramesPerSecond;

    double nextStep;
};
