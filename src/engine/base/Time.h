// The engine's clocks. Every frame is one fixed step.
#pragma once

#include <cstdint>

namespace Time {
inline constexpr int kFramesPerSecond = 50;
inline constexpr float kStep = 1.0f / kFramesPerSecond;

// The running engine's clock, which it alone moves on. The state machines, timers and routines of every unit, line
// and zone read it many times a frame, so the readings below are inline and reach it without a call.
struct Clock {
    double realStart = 0;
    double now = 0;
    float scale = 1;
    std::int64_t frame = 0;

    static inline Clock* current = nullptr;
};

// The step times the time scale.
inline float DeltaTime() {
    return kStep * Clock::current->scale;
}
// Scaled seconds of play; stands still while the game is paused.
inline double Now() {
    return Clock::current->now;
}
// Real seconds since the engine started, pauses and suspensions included.
double Unscaled();
inline std::int64_t FrameCount() {
    return Clock::current->frame;
}

inline float Scale() {
    return Clock::current->scale;
}
void SetScale(float scale);
}  // namespace Time
