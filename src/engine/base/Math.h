// Plane geometry and the small numeric helpers. Y points up and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Truncates toward zero, stopping at the ends of the integer type; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturateCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

template <std::integral T>
constexpr T SaturateAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturateMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return SaturateCast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return SaturateCast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return SaturateCast<int>(std::ceil(value));
}

// NaN gives 0, so a share of nothing (0 / 0) shows as empty.
constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0.0f ? v / length : Vec2{};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect Everything() { return {Vec2(-1e9f), Vec2(1e9f)}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
};

// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A map from one space to another: where the axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0.0f ? Vec2{1, 0} : DirectionOf(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    // The smallest axis-aligned rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
    }

    // A collapsed map has no inverse; everything then lands on the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0.0f) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    // Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};
