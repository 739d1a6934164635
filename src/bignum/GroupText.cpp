/*
 * Turns base-1000 groups into text and text back into groups. Every group below the highest is
 * padded to three digits when written, and Parse cuts text from its end, so that positions count
 * up from the units.
 */
#include "bignum/GroupText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::size_t kGroupDigits = 3;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr auto kNowhere = std::string_view::npos;

// 7 becomes "007"; the min keeps the count of zeros from wrapping around when a group has more
// than three digits.
std::string Padded(int group) {
    std::string digits = std::to_string(group);
    return digits.insert(0, kGroupDigits - std::min(kGroupDigits, digits.size()), '0');
}

/// A decimal int with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == kNowhere) return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

/// Cuts the lowest group, and its comma, off the end of `text`.
std::string_view TakeLastGroup(std::string_view& text, bool isCommaSeparated) {
    // Without a comma left, rfind gives npos, and adding 1 wraps to 0: the whole rest is the last
    // group.
    const std::size_t start =
        isCommaSeparated ? text.rfind(',') + 1 : text.size() - std::min(kGroupDigits, text.size());
    const std::string_view group = text.substr(start);
    text = text.substr(0, isCommaSeparated && start > 0 ? start - 1 : start);
    return group;
}

}  // namespace

std::string GroupText::Decimals(int group, int point) {
    if (point < 1 || group < 1) return {};
    // Padding comes before the cut, so 50 with two places gives ".05". A point above 3 still gives
    // three digits.
    return "." + Padded(group).substr(0, static_cast<std::size_t>(point));
}

std::string GroupText::BelowOne(int thousandths) {
    if (thousandths == 0) return "0";
    const std::string digits = Padded(thousandths);
    return "0." + digits.substr(0, digits.find_last_not_of('0') + 1);
}

// Groups 12, 5 and 30 with top 2, point 2 and commas give "12,005.03".
std::string GroupText::Full(int top, const std::function<int(int)>& groupAt, int point, bool isHaveComma) {
    std::string text = top > 0 ? std::to_string(groupAt(top)) : "0";
    for (int position = top - 1; position >= 1; --position) {
        if (isHaveComma) text += ',';
        text += Padded(groupAt(position));
    }
    return text + Decimals(groupAt(0), point);
}

// Groups are handed over as they are read, so `add` may already have been called when the answer
// is false.
bool GroupText::Parse(std::string_view text, const std::function<void(int, int)>& add) {
    const auto read = [&add](std::string_view digits, int position) {
        const std::optional<int> group = digits.empty() ? 0 : ParseInt(digits);
        // An empty optional compares below 0, so a failed read never reaches the dereference. Zero
        // and negative groups are skipped but count as read.
        if (group > 0) add(*group, position);
        return group.has_value();
    };

    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    const bool isCommaSeparated = whole.find(',') != kNowhere;
    for (int position = 1; !whole.empty(); ++position) {
        if (!read(TakeLastGroup(whole, isCommaSeparated), position)) return false;
    }
    if (point == kNowhere) return true;

    const std::string_view fraction = text.substr(point + 1);
    // Only digits past the third are checked here; ParseInt judges the first three.
    if (fraction.find_first_not_of(kDigits, kGroupDigits) != kNowhere) return false;
    std::string thousandths(fraction.substr(0, kGroupDigits));
    // Filled up on the right, since "5" after the point means 500 thousandths.
    thousandths.resize(kGroupDigits, '0');
    return read(thousandths, 0);
}
