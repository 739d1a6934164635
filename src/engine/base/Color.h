// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Bits above the low 24 are masked off and alpha becomes 1: Hex(0xFF8000) gives r 1, g 128 /
    // 255 and b 0.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    // Reads "#rrggbb" or "#rrggbbaa", in either case.
    static std::optional<Color> Parse(std::string_view text);

    // "RRGGBB" or "RRGGBBAA", for markup.
    std::string ToHex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the rest; to fade a colour without darkening it, use WithAlpha.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Nothing is clamped here, so channels can leave 0 to 1. Lerp relies on that: from White to
    // Black its difference holds -1 in r, g and b.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Compares the floats exactly, so a computed colour may differ from a constant that looks the
    // same.
    constexpr bool operator==(const Color&) const = default;
};
