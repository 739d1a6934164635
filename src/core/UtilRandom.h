// Chance rolls and weighted picks, all drawn from the engine's random source.
#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace Util {

// A weighted pick answers the first index whose running sum passes the draw, and 0 when none does: the first entry
// absorbs any shortfall of the weights, and an empty list answers 0 as well.

namespace Math {

inline constexpr float Per2Rate = 0.01f;
inline constexpr float Rate2Per = 100.0f;

/// A draw in [0, 100], or in [0, 1].
float GetProbability();
float GetProbability01();
/// True when a draw in [0, 100] is below `percent`.
bool IsProbability(double percent);
/// True when a draw in [0, 1] is at most `chance`.
bool IsProbability01(float chance);

/// Over fractions of 1, over percentages, and over weights of any total.
int ProbabilityRateIndex(std::span<const float> rates);
int ProbabilityIndex(std::span<const float> percents);
int FlowProbabilityIndex(std::span<const int> weights);

template <class T>
constexpr T MinusZero(T lhs, T rhs) {
    return lhs > rhs ? lhs - rhs : T{};
}
int PlusMax(int lhs, int rhs, int max);
constexpr float PlusMax(float lhs, float rhs, float max) {
    return std::min(lhs + rhs, max);
}

}  // namespace Math

constexpr float GetRateToPercent(float rate) {
    return rate * Math::Rate2Per;
}
constexpr float GetPercentToRate(float percent) {
    return percent * Math::Per2Rate;
}

/// Over weights of any total.
int RandomCalculator(std::span<const int> weights);
int RandomCalculator(std::span<const float> weights);

/// Both ends can occur, for ints too.
int RandomRange(int minimum, int maximum);
float RandomRange(float minimum, float maximum);
double RandomRange(double minimum, double maximum);

/// Moves the items, in random order, into the result: `items` ends up empty.
template <class T>
[[nodiscard]] std::vector<T> ShuffleList(std::vector<T>& items) {
    std::vector<T> shuffled;
    while (!items.empty()) {
        const auto drawn = items.begin() + RandomRange(0, static_cast<int>(items.size()) - 1);
        shuffled.push_back(std::move(*drawn));
        items.erase(drawn);
    }
    return shuffled;
}

}  // namespace Util
