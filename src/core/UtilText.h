// How the screens write currencies, big numbers and remaining times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"

class Infinite;

namespace Util {

/// The parts joined without a separator.
std::string GetString(const auto&... parts) {
    return (std::string() += ... += parts);
}
std::string GetFormatText(std::string_view format, const auto&... values) {
    return Format(format, values...);
}

/// At most one decimal, rounded.
template <class Number>
requires std::is_arithmetic_v<Number> std::string GetValueText(Number value) {
    return ToText(value, "0.#");
}
/// Whole below 1,000, then four digits and a unit: "12.34A".
std::string GetValueText(const Infinite& value);

/// Plain digits below a billion, then rounded to two decimals and a unit: "1.23C".
std::string GetCurrencyText(std::uint64_t value);
/// Grouped digits with `point` decimals below a billion, then cut to four digits and a unit: "1.234C".
std::string GetCurrencyText(const Infinite& value, int point);
std::string IntToCommaString(std::int64_t number);

// Durations in seconds, with the unit words of the player's language and no blanks.

/// The two largest units: "1h0m".
std::string GetTimeText(double seconds);
/// Days, hours and minutes; below a day, hours if any, minutes and seconds.
std::string GetTimeThirdText(double seconds);
/// Always hours, minutes and seconds; whole days are dropped.
std::string GetTimeHMMText(float seconds);
/// The largest unit that is not zero.
std::string GetTimeTopText(double seconds);
/// Seconds alone, written with `numberFormat` ("0.#" gives "1.5s"), for the short spans of skills and machines.
std::string GetSecondsText(double seconds, std::string_view numberFormat = "0");
constexpr TimeSpan GetTimeSpan(int seconds) {
    return TimeSpan(seconds * TimeSpan::kTicksPerSecond);
}

}  // namespace Util

namespace UtilRichText {

/// `hexCode` is the colour's digits without "#".
std::string SetColor(std::string_view richText, std::string_view hexCode);

}  // namespace UtilRichText
