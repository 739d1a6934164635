/*
 * Does arithmetic on an array whose index is the position, so a group's place never depends on the
 * number's size. Sums, products and parsed text go through the private Addition, which carries
 * upwards and fills the number with its maximum on overflow. The operators read only the leading
 * groups of an operand where LowestRead says so, and division is handed to Infinite.
 */
#include "bignum/Vast.h"

#include <algorithm>
#include <limits>

#include "bignum/GroupText.h"
#include "bignum/VastSystemManager.h"

namespace {

constexpr int kBase = Infinite::kBase;
/// Thousandths and units have no unit name.
constexpr int kUnnamedPositions = 2;

const VastSystemManager& Settings() {
    return *VastSystemManager::Instance();
}

int PointOrDefault(int point) {
    return point == Infinite::kDefault ? Settings().DefaultPoint : point;
}

}  // namespace

// The length is fixed here from the current unit names: 52 names give 54 positions. Later settings
// do not resize a number that already exists.
Vast::Vast() : values(Settings().DigitUnits.size() + kUnnamedPositions) {}

Vast::Vast(int value) : Vast() {
    Addition(value, 1);
}

Vast::Vast(const Infinite& value) : Vast() {
    // A small number puts its lower groups on negative positions; Addition rounds position -1 and
    // ignores those below it.
    for (int i = 0; i < Infinite::kGroups; ++i) Addition(value.IntArr()[i], value.CurrentDigit() - i);
}

Vast Vast::FromGroups(std::span<const int> groups) {
    Vast result;
    int position = static_cast<int>(groups.size());
    for (const int group : groups) result.Addition(group, position--);
    return result;
}

std::optional<Vast> Vast::ToVast(std::string_view text) {
    Vast result;
    if (!GroupText::Parse(text, [&result](int group, int position) { result.Addition(group, position); })) return {};
    return result;
}

Vast Vast::Math::Pow(float base, float exponent) {
    if (exponent <= 0) return 1;
    // The slow reading keeps 1.05 from becoming 1.049, an error that repeated multiplication would
    // compound.
    const Vast factor(Infinite(base, false));
    Vast result = factor;
    // An exponent of 2.5 multiplies twice, at 2.5 and 1.5, and gives the third power. The second
    // test ends the loop for floats so large that subtracting one changes nothing.
    for (float left = exponent; left > 1 && left != left - 1; --left) result = result * factor;
    return result;
}

int Vast::GroupAt(int position) const {
    return position >= 0 && position < Positions() ? values[position] : 0;
}

int Vast::LowestRead() const {
    // With an accuracy of 2, a top position of 5 reads positions 5, 4 and 3. Zero has top position
    // -1, so loops running down from there do nothing.
    return std::max(CurrentDigit() - Settings().DefaultDigitOperationAccuracy, 0);
}

int Vast::CurrentDigit() const {
    int position = Positions() - 1;
    while (position >= 0 && values[position] <= 0) --position;
    return position;
}

bool Vast::IsMaxValue() const {
    return std::ranges::all_of(values, [](int group) { return group >= kBase - 1; });
}

void Vast::Clear() {
    std::ranges::fill(values, 0);
}

void Vast::Clear(int digit) {
    // GroupAt answers 0 outside the array, so this test is also the bounds check.
    if (GroupAt(digit) != 0) values[digit] = 0;
}

void Vast::SetValueFull() {
    std::ranges::fill(values, kBase - 1);
}

void Vast::Addition(std::int64_t value, int position) {
    if (position == -1) {
        // Position -1 counts thousandths of a thousandth. 0.5 * 0.5 arrives as 250,000 and leaves
        // 250 thousandths; below 1000, 499 gives 0 and 500 gives 1.
        value = value >= kBase ? value / kBase : value >= kBase / 2;
        position = 0;
    }
    // The carry travels in `value`: 1,500 added to a group of 700 makes 2,200, which stores 200
    // and takes 2 to the next position. Zero and negative values add nothing.
    for (; value > 0 && position >= 0; ++position, value /= kBase) {
        if (position >= Positions()) return SetValueFull();
        value += values[position];
        values[position] = static_cast<int>(value % kBase);
    }
}

Infinite Vast::ToInfinite() const {
    Infinite result;
    const int top = CurrentDigit();
    for (int position = top; position > top - Infinite::kGroups; --position)
        result.Addition(GroupAt(position), position);
    return result;
}

int Vast::GetInt(int start) const {
    std::int64_t number = 0;
    for (int position = CurrentDigit(); position >= std::max(start, 0); --position) {
        // Capping at every step keeps the next multiplication within 64 bits. For 1,234,567,
        // `start` 2 gives 1234.
        number = std::min<std::int64_t>(number * kBase + values[position], std::numeric_limits<int>::max());
    }
    return static_cast<int>(number);
}

float Vast::GetFloat() const {
    const auto group = [this](int position) { return static_cast<float>(GroupAt(position)); };
    // Higher groups are ignored: 1,234,567.5 gives 234,567.5.
    return group(0) * 0.001f + group(1) + group(2) * kBase;
}

std::string Vast::ToString(int point) const {
    const int top = CurrentDigit();
    if (top < 1) return GroupText::BelowOne(std::max(GroupAt(0), 0));
    std::string text = std::to_string(values[top]) + GroupText::Decimals(values[top - 1], PointOrDefault(point));
    const int unit = top - kUnnamedPositions;
    // A stored array can be longer than the unit table; such a number is written without a unit.
    if (unit >= 0 && unit < std::ssize(Settings().DigitUnits)) text += Settings().DigitUnits[unit];
    return text;
}

std::string Vast::ToStringFull(int point, bool isHaveComma) const {
    const auto groupAt = [this](int position) { return GroupAt(position); };
    return GroupText::Full(CurrentDigit(), groupAt, PointOrDefault(point), isHaveComma);
}

std::string Vast::ToStringLong(int point, bool isHaveComma) const {
    const auto [longDigit, longValue] = Settings().LongDataValue;
    const int top = CurrentDigit();
    const bool isAbove = top > longDigit || (top == longDigit && GroupAt(top) > longValue);
    return isAbove ? ToString() : ToStringFull(point, isHaveComma);
}

std::strong_ordering Vast::operator<=>(const Vast& other) const {
    // Starting from the higher top lets arrays of different lengths compare, as the shorter one
    // reads as zero there.
    int position = std::max(CurrentDigit(), other.CurrentDigit());
    while (position > 0 && GroupAt(position) == other.GroupAt(position)) --position;
    return GroupAt(position) <=> other.GroupAt(position);
}

Vast operator+(Vast left, const Vast& right) {
    // Only `right` is cut, so order matters: with accuracy 2, 1 + 1,000,000,001 loses the last 1
    // of the right side, but the reverse keeps both.
    for (int i = right.CurrentDigit(), lowest = right.LowestRead(); i >= lowest; --i) left.Addition(right.values[i], i);
    return left;
}

Vast operator-(Vast left, const Vast& right) {
    // Leaving early when `left` is not larger guarantees that the last borrow is absorbed: 1,000 -
    // 1 leaves 999 and borrows the 1 above.
    if (left <= right) return {};
    int borrow = 0;
    for (int i = right.LowestRead(); i < left.Positions(); ++i) {
        const int difference = left.values[i] - right.GroupAt(i) - borrow;
        borrow = difference < 0;
        left.values[i] = difference + borrow * kBase;
    }
    return left;
}

Vast operator*(const Vast& left, const Vast& right) {
    Vast product;
    for (int i = left.CurrentDigit(), lowestLeft = left.LowestRead(); i >= lowestLeft; --i) {
        for (int j = right.CurrentDigit(), lowestRight = right.LowestRead(); j >= lowestRight; --j) {
            // Position p is worth 1000^(p - 1), so the positions add up less one: thousands times
            // thousands, 2 + 2 - 1, land on 3, the millions.
            product.Addition(std::int64_t{left.values[i]} * right.values[j], i + j - 1);
        }
    }
    return product;
}

Vast operator/(const Vast& left, const Vast& right) {
    Vast leading = left;
    // ToInfinite would carry five groups, so those below the accuracy are cleared first.
    for (int i = left.LowestRead() - 1; i >= 0; --i) leading.Clear(i);
    return Vast(leading.ToInfinite() / right.ToInfinite());
}
