// The toolbox: guards, bit masks, time checks and growth formulas, along with the chance rolls of UtilRandom.h and
// the texts of UtilText.h. What needs the scene is in scene/UtilScene.h.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "core/UtilRandom.h"
#include "core/UtilText.h"
#include "engine/base/DateTime.h"
#include "engine/base/Time.h"

namespace Util {

template <class T>
concept Collection = requires(const T& collection) {
    std::size(collection);
};

constexpr bool IsNullOrEmpty(const Collection auto& collection) {
    return std::size(collection) == 0;
}
constexpr bool IsNullOrEmpty(const Collection auto* collection) {
    return !collection || IsNullOrEmpty(*collection);
}

constexpr bool OutOfRange(int index, std::int64_t count) {
    return index < 0 || index >= count;
}
constexpr bool OutOfRange(int index, const Collection auto& items) {
    return OutOfRange(index, std::ssize(items));
}
constexpr bool OutOfRange(int index, const Collection auto* items) {
    return !items || OutOfRange(index, *items);
}

/// Any index of an empty list counts as the last.
constexpr bool IsLast(int index, std::int64_t count) {
    return index >= count - 1;
}
constexpr bool IsLast(int index, const Collection auto& items) {
    return IsLast(index, std::ssize(items));
}

template <class T>
constexpr bool IsInner(T value, T min, T max) {
    return min <= value && value <= max;
}

constexpr bool Find(const auto& target, const Collection auto& items) {
    return std::find(std::begin(items), std::end(items), target) != std::end(items);
}

/// Whether strictly more than `duration` seconds have passed: of scaled engine time, or on the game clock.
/// The first is asked many times a frame by every state machine, so it is inlined.
inline bool IsPassTime(double startTime, float duration) {
    return static_cast<float>(Time::Now() - startTime) > duration;
}
bool IsPassTime(DateTime time, double duration);
/// A moment before which the first IsPassTime surely says no, for whoever skips asking until then. It keeps clear of
/// the float rounding by far, so that the first frame that asks again still finds the exact answer.
inline double NotPassedBefore(double startTime, float duration) {
    constexpr double kShare = 1e-4;
    constexpr double kSeconds = 1e-3;
    return startTime + duration - duration * kShare - kSeconds;
}

// Masks are ints or enumerators.

template <class Mask>
constexpr Mask AddBit(Mask mask, auto bit) {
    return static_cast<Mask>(static_cast<int>(mask) | static_cast<int>(bit));
}
template <class Mask>
constexpr Mask SubBit(Mask mask, auto bit) {
    return static_cast<Mask>(static_cast<int>(mask) & ~static_cast<int>(bit));
}
constexpr int AndBit(auto mask, auto bit) {
    return static_cast<int>(mask) & static_cast<int>(bit);
}
/// One shared bit is enough.
constexpr bool HasBit(auto mask, auto bit) {
    return AndBit(mask, bit) != 0;
}
constexpr bool HasBitExact(auto mask, auto bit) {
    return AndBit(mask, bit) == static_cast<int>(bit);
}

constexpr int LayerToMask(auto layer) {
    return 1 << (static_cast<int>(layer) & 31);
}
constexpr bool HasLayer(int mask, auto layer) {
    return HasBit(mask, LayerToMask(layer));
}
constexpr int AddLayer(int mask, auto layer) {
    return AddBit(mask, LayerToMask(layer));
}

// Two 16-bit halves in one int.

constexpr int GetParam(int left, int right) {
    return right | left << 16;
}
constexpr int GetLParam(int param) {
    return param >> 16;
}
constexpr int GetRParam(int param) {
    return param & 0xFFFF;
}
constexpr int SetLParam(int param, int left) {
    return GetParam(left, GetRParam(param));
}
constexpr int SetRParam(int param, int right) {
    return GetParam(GetLParam(param), right);
}

/// The point at `time` of a quadratic Bézier curve.
template <class Point>
Point GetBezier(const Point& start, const Point& curve, const Point& arrive, float time) {
    const float rest = 1 - time;
    return rest * rest * start + 2 * rest * time * curve + time * time * arrive;
}

/// `value` plus `weight` times the level's triangular number, rounded up; summed over `purchaseUnit` levels.
std::uint64_t CalcWeight(std::uint64_t value, double weight, int level, int purchaseUnit = 1);
/// `value` plus one `unit` for each level after the first. The integer forms round the product up and saturate.
int CalcUnit(int value, float unit, int level, int purchaseUnit);
std::uint64_t CalcUnit(std::uint64_t value, double unit, int level, int purchaseUnit);
float CalcUnit(float value, float unit, int level, int purchaseUnit);
double CalcUnit(double value, double unit, int level, int purchaseUnit);

}  // namespace Util
