/*
 * Converts colours to and from hexadecimal text, eight bits to a channel.
 */
#include "engine/base/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Math.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The parse stops at the first character that is not a hex digit, so "#12345g" ends early and
    // is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#11223380" splits into 0x112233 and alpha 0x80, which is 128 / 255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8).WithAlpha((bits & 0xff) / 255.0f);
}

std::string Color::ToHex(bool withAlpha) const {
    const auto hex = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return hex(r) + hex(g) + hex(b) + (withAlpha ? hex(a) : "");
}
