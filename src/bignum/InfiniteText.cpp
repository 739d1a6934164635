// Writing and reading an Infinite as text.
#include "bignum/GroupText.h"
#include "bignum/Infinite.h"
#include "bignum/InfiniteSystemManager.h"

namespace {

int PointOrDefault(int point) {
    return point == Infinite::kDefault ? InfiniteSystemManager::Instance()->DefaultPoint() : point;
}

}  // namespace

std::optional<Infinite> Infinite::ToInfinite(std::string_view text) {
    Infinite result;
    // Groups are added while the text is still being read, so a malformed text drops the partial
    // sum.
    if (!GroupText::Parse(text, [&result](int group, int position) { result.Addition(group, position); })) return {};
    return result;
}

std::string Infinite::GetString(int point) const {
    if (currentDigit == 0) return GroupText::BelowOne(values[0]);
    std::string text = std::to_string(values[0]) + GroupText::Decimals(values[1], PointOrDefault(point));
    // Top position 1 is plain units and gets no name; position 2 takes id 0, so 1,234 with one
    // decimal reads "1.2A".
    if (currentDigit >= 2) text += InfiniteSystemManager::Instance()->GetDigitUnit(currentDigit - 2);
    return text;
}

std::string Infinite::GetStringFull(int point, bool isHaveComma) const {
    const auto groupAt = [this](int position) {
        // Positions below the window read as zero: with top position 7, position 2 gives index 5.
        // A position above the top would make the index negative.
        const int index = currentDigit - position;
        return index < kGroups ? values[index] : 0;
    };
    return GroupText::Full(currentDigit, groupAt, PointOrDefault(point), isHaveComma);
}

std::string Infinite::GetStringLong(int longDigit, int longValue, int point, bool isHaveComma) const {
    const InfiniteSystemManager::LongData defaults = InfiniteSystemManager::Instance()->LongDataValue();
    if (longDigit == kDefault) longDigit = defaults.longDigit;
    if (longValue == kDefault) longValue = defaults.longValue;
    // A top group equal to the limit still counts as full: with limits 2 and 99, 99,999 is written
    // out and 100,000 goes to units.
    const bool isAbove = currentDigit > longDigit || (currentDigit == longDigit && values[0] > longValue);
    return isAbove ? GetString(point) : GetStringFull(point, isHaveComma);
}
