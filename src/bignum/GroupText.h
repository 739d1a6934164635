// Text of numbers held as base-1000 groups, where position 0 holds thousandths and position 1 units.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace GroupText {

/// "." and the first `point` digits of a group; nothing for an empty group or a point below 1.
std::string Decimals(int group, int point);
/// "0.009", "0.5" or "0".
std::string BelowOne(int thousandths);
/// Every group from position `top` down, then the decimals.
std::string Full(int top, const std::function<int(int position)>& groupAt, int point, bool isHaveComma);

/// Hands each group of "1234567", "1,234,567" or "12,345.678" to `add`, the units first and the thousandths last.
/// Decimals beyond the third are cut. Answers false when a group is not a number.
bool Parse(std::string_view text, const std::function<void(int group, int position)>& add);

}  // namespace GroupText
