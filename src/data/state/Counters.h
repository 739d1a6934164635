// Arithmetic on saved 32-bit counters. A save may hold any value, so results stop at the ends of the range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int ClampedSum(int64_t a, int64_t b) {
    return ClampToInt(a + b);
}

constexpr int ClampedDifference(int64_t a, int64_t b) {
    return ClampToInt(a - b);
}

constexpr void Increase(int& counter, int amount = 1) {
    counter = ClampedSum(counter, amount);
}

constexpr void Decrease(int& counter, int amount = 1) {
    counter = ClampedDifference(counter, amount);
}
