// Seeded random numbers that come out the same with every compiler and standard library.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

class RandomSource final {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // In [0, 1], both ends possible.
    float Value();
    // In [min, max], both ends possible.
    float Range(float min, float max);
    // In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    // A point of the unit ball seen from above: its x and y, which gather towards the middle.
    Vec2 InsideUnitSphereXY();

private:
    std::uint64_t state;
};

// The game's shared source. What is only drawn keeps a source of its own, so that drawing never changes play.
namespace Random {
RandomSource& Source();
void Seed(std::uint64_t seed);

inline float Value() {
    return Source().Value();
}
inline float Range(float min, float max) {
    return Source().Range(min, max);
}
inline int Range(int min, int max) {
    return Source().Range(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Source().InsideUnitCircle();
}
inline Vec2 InsideUnitSphereXY() {
    return Source().InsideUnitSphereXY();
}

// A new identifier in the usual 36-character form.
std::string Guid();
}  // namespace Random
