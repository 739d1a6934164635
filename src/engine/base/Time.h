// The engine's clocks. Every frame is one fixed step.
#pragma once

#include <cstdint>

namespace Time {
inline constexpr int kFramesPerSecond = 50;
inline constexpr float kStep = 1.0f / kFramesPerSecond;

// The step times the time scale.
float DeltaTime();
// Scaled seconds of play; stands still while the game is paused.
double Now();
// Real seconds since the engine started, pauses and suspensions included.
double Unscaled();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
}  // namespace Time
