/*
 * Takes a script line apart from the front, keeping what is left as a view trimmed at both ends,
 * so that an empty view means no word remains. The view does not own its characters: the line must
 * outlive the object. What does not fit throws PlayFailure, except that TryNumber returns nothing
 * and leaves the word to be taken otherwise.
 */
#include "playtest/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (rest.empty()) throw PlayFailure("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    rest = Trimmed(rest.substr(word.size()));
    return std::string(word);
}

std::optional<double> Arguments::TryNumber() {
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "3s" is refused, and so is "inf", which from_chars itself
    // accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    Word();
    return number;
}

double Arguments::Number() {
    if (const std::optional<double> number = TryNumber()) return *number;
    throw PlayFailure(fmt::format("'{}' is not a number", Word()));
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw PlayFailure("a time cannot be negative");
    return seconds;
}

std::string Arguments::Text() {
    const std::string text = Rest();
    // A lone quote is shorter than 2 and stays as it is.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

std::string Arguments::Rest() {
    return std::string(std::exchange(rest, {}));
}

void Arguments::ExpectEnd() const {
    if (!rest.empty()) throw PlayFailure(fmt::format("unexpected '{}'", rest));
}
