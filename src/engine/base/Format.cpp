/*
 * Fills composite format strings with numbers, texts and objects. FormatList walks the format from
 * left to right, and AppendPlaceholder picks the argument a placeholder names and hands it the
 * part after the colon. AppendTo then branches on the kind: a finite number becomes a Decimal,
 * which AppendNumber rounds and prints as the parsed Pattern asks. Padding, grouping and the final
 * rounding all work on decimal digits, so the locale plays no part.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kAllDecimals = 400;  // more than any double has
constexpr int kMaxLetterCount = 99;

/// A number as decimal digits, so that rounding sees 0.15f as 0.15 and not as the binary value next to it.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int wholeDigits = 0;  // where the point stands, counted from the first digit

    // Positions outside the stored digits read as zero. Padding, dropped trailing zeros and the
    // zeros after the point in 0.05 all depend on this.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void RoundTo(int decimals) {
        // May be zero or negative for small values: 0.004 is "4" with wholeDigits -2, so one
        // decimal keeps -1 digits and nothing is left.
        const int kept = wholeDigits + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!roundsUp) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Trailing nines turn into zeros, which need not be stored. If every kept digit was a
        // nine, the carry makes a new leading digit: 99.96 to one decimal goes from "999" to "1"
        // with three whole digits, which is 100.
        if (digits.empty()) {
            digits.push_back('1');
            ++wholeDigits;
        } else {
            ++digits.back();
        }
    }
};

Decimal FromInteger(std::string digits) {
    const bool isNegative = digits.starts_with('-');
    // Zero loses all its digits here, and an empty string is how Decimal holds it. Working on text
    // also spares negating the lowest 64-bit integer, which would overflow.
    digits.erase(0, digits.find_first_not_of("-0"));
    const int count = static_cast<int>(digits.size());
    return {isNegative, std::move(digits), count};
}

/// Without a count of significant digits, the fewest that read back equal.
Decimal FromReal(double value, std::optional<int> significant) {
    if (value == 0) return {};
    std::array<char, 32> buffer;
    constexpr auto kScientific = std::chars_format::scientific;
    const char* end =
        significant ? std::to_chars(buffer.begin(), buffer.end(), std::abs(value), kScientific, *significant - 1).ptr
                    : std::to_chars(buffer.begin(), buffer.end(), std::abs(value), kScientific).ptr;
    const std::string_view text(buffer.data(), end);
    const std::size_t exponent = text.find('e');
    std::string digits(text.substr(0, exponent));
    std::erase(digits, '.');
    // Scientific form has one digit before the point, hence the 1: 1234.5 is "1.2345e+03", giving
    // "12345" with four whole digits.
    return {value < 0, std::move(digits), std::stoi(std::string(text.substr(exponent + 1))) + 1};
}

struct Pattern {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = kAllDecimals;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size() || count < 0) return {};
    return count;
}

std::optional<Pattern> ParseLetterFormat(std::string_view format) {
    const std::optional<int> count = ParseCount(format.substr(1));
    // A bare letter is fine and takes its default count, but anything after it must be a number
    // within the limit; otherwise the text is tried as a pattern.
    if (format.size() > 1 && (!count || *count > kMaxLetterCount)) return {};
    const int decimals = count.value_or(2);
    switch (format.front()) {
        case 'D':
        case 'd': return Pattern{.minWholeDigits = std::max(count.value_or(1), 1), .maxDecimals = 0};
        case 'F':
        case 'f': return Pattern{.minDecimals = decimals, .maxDecimals = decimals};
        case 'N':
        case 'n': return Pattern{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
        default: return {};
    }
}

Pattern ParsePattern(std::string_view format) {
    if (format.empty()) return {};
    if (const std::optional<Pattern> lettered = ParseLetterFormat(format)) return *lettered;
    const std::size_t first = format.find_first_of("0#.");
    if (first == kNowhere) return {};

    // The body is the first unbroken run of pattern characters, and what surrounds it is copied
    // out literally. "+0.0%" gives "+", "0.0" and "%", and the value is not multiplied by 100.
    const std::string_view body = format.substr(first, format.find_first_not_of("0#.,", first) - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    // Counts places from the first '0' on, so "#,##0" asks for one whole digit and "0,000" for
    // four. "#" asks for none, which prints zero as nothing.
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.minWholeDigits = static_cast<int>(std::ssize(padded) - std::ranges::count(padded, ',')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .isGrouped = whole.find(',') != kNowhere,
            .prefix = format.substr(0, first),
            .suffix = format.substr(first + body.size())};
}

void AppendNumber(std::string& out, Decimal number, std::string_view format) {
    const Pattern pattern = ParsePattern(format);
    number.RoundTo(pattern.maxDecimals);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    // Resetting drops the sign and the point position, so -0.04 under "0.0" prints "0.0" and not
    // "-0.0".
    if (number.digits.empty()) number = {};

    if (number.isNegative) out += '-';
    out += pattern.prefix;
    for (int left = std::max(number.wholeDigits, pattern.minWholeDigits); left > 0; --left) {
        out += number.DigitAt(number.wholeDigits - left);
        // `left` counts the whole digits still to write, this one included, so 1234567 gets its
        // commas at 7 and 4.
        if (pattern.isGrouped && left > 1 && left % 3 == 1) out += ',';
    }
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.wholeDigits, pattern.minDecimals);
    if (decimals > 0) out += '.';
    for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.wholeDigits + i);
    out += pattern.suffix;
}

void AppendReal(std::string& out, double value, std::optional<int> significant, std::string_view format) {
    // NaN and the infinities have no digits to convert, so they skip the pattern along with its
    // prefix and suffix.
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        AppendNumber(out, FromReal(value, significant), format);
    }
}

/// Appends the value that "{1:00}" at the start of `text` names and answers the placeholder's length, or 0.
std::size_t AppendPlaceholder(std::string& out, std::string_view text, std::initializer_list<FormatArgument> values) {
    const std::size_t close = text.find('}');
    if (close == kNowhere) return 0;
    const std::string_view inside = text.substr(1, close - 1);
    const std::size_t colon = inside.find(':');
    const std::optional<int> index = ParseCount(inside.substr(0, colon));
    // Answering 0 before anything is appended lets FormatList copy the brace as ordinary text.
    if (!index || *index >= std::ssize(values)) return 0;
    values.begin()[*index].AppendTo(out, colon == kNowhere ? "" : inside.substr(colon + 1));
    return close + 1;
}

}  // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view numberFormat) const {
    switch (kind) {
        case Kind::Signed: AppendNumber(out, FromInteger(std::to_string(whole)), numberFormat); break;
        case Kind::Unsigned: AppendNumber(out, FromInteger(std::to_string(natural)), numberFormat); break;
        case Kind::Float: AppendReal(out, real, kFloatDigits, numberFormat); break;
        case Kind::Double:
            // With a format, 15 digits hide binary noise: 1.005 is stored slightly low but still
            // rounds to 1.01 under "0.00".
            AppendReal(out, real, numberFormat.empty() ? std::nullopt : std::optional(kDoubleDigits), numberFormat);
            break;
        case Kind::Text: out += text; break;
        case Kind::Object: out += object.toString(object.self); break;
    }
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> values) {
    std::string out;
    while (!format.empty()) {
        const bool isEscapedBrace = format.starts_with("{{") || format.starts_with("}}");
        std::size_t used = format.front() == '{' && !isEscapedBrace ? AppendPlaceholder(out, format, values) : 0;
        if (used == 0) {
            out += format.front();
            // At least one character is used up on each pass, so the loop ends. An escaped pair
            // uses two and writes one, turning "{{0}}" into "{0}".
            used = isEscapedBrace ? 2 : 1;
        }
        format.remove_prefix(used);
    }
    return out;
}

std::string ToText(const FormatArgument& value, std::string_view numberFormat) {
    std::string out;
    value.AppendTo(out, numberFormat);
    return out;
}
