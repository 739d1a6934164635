#include "bignum/Infinite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr int kBase = Infinite::kBase;
constexpr int kGroups = Infinite::kGroups;
constexpr int kLastGroup = kGroups - 1;
constexpr int kMillion = kBase * kBase;
constexpr int kBillion = kMillion * kBase;
constexpr float kThousandth = 0.001f;
constexpr float kFirstFloatBeyondInt = 2147483648.0f;
constexpr double kFirstDoubleBeyondUint64 = 18446744073709551616.0;

/// A count of millionths as thousandths. Only a count below one thousandth is rounded.
int MillionthsToThousandths(int millionths) {
    if (millionths >= kBase) return static_cast<int>(static_cast<float>(millionths) * kThousandth);
    return millionths >= kBase / 2 ? 1 : 0;
}

/// The number that the first `count` groups spell; groups beyond the window count as zeros.
std::uint64_t LeadingGroups(const Infinite::IntArrangement& groups, int count) {
    std::uint64_t number = 0;
    for (int i = 0; i < count; ++i) number = number * kBase + (i < kGroups ? groups[i] : 0);
    return number;
}

/// The whole part and the thousandths of a positive float that fits an int.
std::pair<int, int> ExtractPointValue(float value, bool isQuickCalculating) {
    if (isQuickCalculating) {
        const int whole = static_cast<int>(value);
        return {whole, static_cast<int>((value - static_cast<float>(whole)) * kBase)};
    }
    constexpr int kSignificantDigits = 7;
    const int shift = kSignificantDigits - 1 - static_cast<int>(std::floor(std::log10(double{value})));
    const double significand = std::round(value * std::pow(10.0, shift));
    const double exact =
        shift > 0 ? significand * kBase / std::pow(10.0, shift) : significand * std::pow(10.0, -shift) * kBase;
    const auto thousandths = static_cast<std::int64_t>(exact);
    return {static_cast<int>(std::min<std::int64_t>(thousandths / kBase, std::numeric_limits<int>::max())),
            static_cast<int>(thousandths % kBase)};
}

}  // namespace

void Infinite::IntArrangement::ShiftDigit(int shift) {
    // A shift that would move every group out of the window leaves them all where they are.
    if (shift == 0 || shift >= kGroups || shift <= -kGroups) return;
    const IntArrangement old = *this;
    for (int i = 0; i < kGroups; ++i) (*this)[i] = i + shift >= 0 && i + shift < kGroups ? old[i + shift] : 0;
}

Infinite::Infinite(int value) {
    Addition(value, 1);
}

Infinite::Infinite(float value, bool isQuickCalculating) {
    if (value >= kFirstFloatBeyondInt) {
        *this = FromDouble(std::min(value, std::numeric_limits<float>::max()));
    } else if (value > 0) {
        const auto [whole, thousandths] = ExtractPointValue(value, isQuickCalculating);
        Addition(whole, 1);
        Addition(thousandths, 0);
    }
}

Infinite Infinite::FromDouble(double value) {
    if (!(value > 0)) return {};
    value = std::min(value, std::numeric_limits<double>::max());
    const double whole = std::floor(value);

    Infinite result;
    if (whole < kFirstDoubleBeyondUint64) {
        // A whole number that fits 64 bits gives its groups exactly by integer division, lowest first, as its digits
        // would; a hero's stats ask this at every birth.
        auto rest = static_cast<std::uint64_t>(whole);
        for (int position = 1; rest > 0; ++position, rest /= kBase) {
            result.Addition(static_cast<int>(rest % kBase), position);
        }
    } else {
        // Going through the decimal digits is exact, where dividing by powers of 1000 would round.
        std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits;
        const char* end = std::to_chars(digits.begin(), digits.end(), whole, std::chars_format::fixed, 0).ptr;
        result = *ToInfinite({digits.data(), end});
    }
    result.Addition(static_cast<int>((value - whole) * kBase), 0);
    return result;
}

Infinite Infinite::FromGroups(std::span<const int> groups) {
    Infinite result;
    const int count = static_cast<int>(groups.size());
    for (int i = 0; i < std::min(count, kGroups); ++i) result.Addition(groups[i], count - i);
    return result;
}

Infinite Infinite::Math::Pow(float base, float exponent) {
    if (exponent <= 0) return 1;
    // Beyond 2^24 a float no longer counts down by one.
    constexpr float kMaxExponent = 1 << std::numeric_limits<float>::digits;
    const Infinite factor = base;
    Infinite result = factor;
    float left = std::min(exponent, kMaxExponent);
    // Play never comes near this many products, but a damaged save can ask for millions: those go by squaring.
    constexpr int kMaxSingleProducts = 1 << 16;
    for (int done = 0; left > 1 && done < kMaxSingleProducts; --left, ++done) result *= factor;
    Infinite square = factor;
    for (int rest = left > 1 ? static_cast<int>(std::ceil(left)) - 1 : 0; rest > 0; rest /= 2, square *= square) {
        if (rest % 2 == 1) result *= square;
    }
    return result;
}

void Infinite::SetDigit(int digit) {
    if (IsEmpty()) return;
    currentDigit = std::clamp(digit, 0, kMaxDigit);
    for (int i = currentDigit + 1; i < kGroups; ++i) values[i] = 0;
}

Infinite& Infinite::ToFloor() {
    if (currentDigit < kGroups) values[currentDigit] = 0;
    return *this;
}

Infinite& Infinite::ToFloorFirst() {
    values = {{values[0]}};
    return *this;
}

void Infinite::MoveTop(int digit) {
    const int shift = currentDigit - digit;
    if (shift >= kGroups || shift <= -kGroups) values = {};
    values.ShiftDigit(shift);
    currentDigit = digit;
}

void Infinite::DropLeadingZeros() {
    if (values == IntArrangement{}) currentDigit = 0;
    while (currentDigit > 0 && values[0] == 0) MoveTop(currentDigit - 1);
}

void Infinite::Addition(int value, int digit) {
    if (value <= 0 || digit < -1) return;
    if (digit == -1) {
        value = MillionthsToThousandths(value);
        digit = 0;
    } else if (value >= kBase && digit <= kMaxDigit) {
        // The high part goes first, because it may move the window off the low part.
        Addition(value / kBase, digit + 1);
        value %= kBase;
    }
    for (; value > 0 && currentDigit - digit <= kLastGroup; ++digit) {
        if (digit > currentDigit) {
            if (digit > kMaxDigit) {
                currentDigit = kMaxDigit;
                values.fill(kBase - 1);
                return;
            }
            MoveTop(digit);
        }
        int& group = values[currentDigit - digit];
        const int sum = group + value;
        value = sum / kBase;
        group = sum - value * kBase;
    }
}

// The same as Addition for one group, 1 to 999, at a position from 0 up to just below the saturation point.
void Infinite::AddGroup(int value, int digit) {
    if (digit > currentDigit) MoveTop(digit);
    int index = currentDigit - digit;
    if (index > kLastGroup) return;
    for (;;) {
        const int sum = values[index] + value;
        if (sum < kBase) {
            values[index] = sum;
            return;
        }
        values[index] = sum - kBase;
        if (index == 0) break;
        value = 1;
        --index;
    }
    // The carry leaves the top group.
    if (currentDigit == kMaxDigit) {
        values.fill(kBase - 1);
        return;
    }
    MoveTop(currentDigit + 1);
    values[0] = 1;
}

// The same as Addition for a product of two groups.
void Infinite::AddProduct(int product, int digit) {
    if (digit < 0 || digit >= kMaxDigit) {
        Addition(product, digit);
        return;
    }
    const int high = product / kBase;
    const int low = product - high * kBase;
    if (high > 0) AddGroup(high, digit + 1);
    if (low > 0) AddGroup(low, digit);
}

void Infinite::Subtraction(int value, int digit) {
    if (digit < 0) return;
    Infinite part;
    part.Addition(value, digit);
    *this -= part;
}

// Takes one group from a value known to be at least as large.
void Infinite::SubtractGroup(int value, int digit) {
    int index = currentDigit - digit;
    values[index] -= value;
    if (values[index] >= 0) return;
    for (; values[index] < 0; --index) {
        values[index] += kBase;
        --values[index - 1];
    }
    // A borrow that empties the top group lowers the window at once, which lets the next group take part.
    if (index == 0 && values[0] == 0) MoveTop(currentDigit - 1);
}

Infinite Infinite::Multiplication(const Infinite& factor) const {
    const int top = currentDigit + factor.currentDigit - 1;
    if (top > kLastGroup && top < kMaxDigit && values[0] > 0 && factor.values[0] > 0) return MultiplyWide(factor, top);
    Infinite product;
    for (int i = 0; i < kGroups; ++i) {
        // A product spans two positions; once both lie below the window, so do all that follow in this row.
        for (int j = 0; j < kGroups && product.currentDigit - (top - i - j) <= kGroups; ++j) {
            product.AddProduct(values[i] * factor.values[j], top - i - j);
        }
    }
    return product;
}

// Gives what the group-by-group products above give, in one 64-bit sum of the window's places. The product's top
// position is `top` or one above, so the window moves at most once: when the running sum first reaches the place
// above `top`, the lowest group falls out with what it holds then, and nothing lands there afterwards. Below position
// 1 a product would round into the thousandths, which this does not do, so the caller keeps the window above them.
Infinite Infinite::MultiplyWide(const Infinite& factor, int top) const {
    constexpr int kPlaces = kGroups + 1;
    constexpr std::array<std::uint64_t, kPlaces> kWorth = {
        1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 1'000'000'000'000'000};
    std::uint64_t sum = 0;
    int lowest = 0;
    const auto add = [&](int part, int place) {
        if (part == 0 || place < lowest) return;
        sum += static_cast<std::uint64_t>(part) * kWorth[place];
        if (lowest == 0 && sum >= kWorth[kGroups]) {
            sum -= sum % kBase;
            lowest = 1;
        }
    };
    for (int i = 0; i < kGroups; ++i) {
        for (int j = 0; j < kGroups; ++j) {
            // Place kGroups is one above `top`; a product spans its place and the one below.
            const int place = kGroups - i - j;
            if (place < lowest) break;
            const int part = values[i] * factor.values[j];
            const int high = part / kBase;
            add(high, place);
            add(part - high * kBase, place - 1);
        }
    }
    Infinite product;
    product.currentDigit = top + lowest;
    for (int k = 0; k < kGroups; ++k)
        product.values[k] = static_cast<int>(sum / kWorth[kLastGroup + lowest - k] % kBase);
    return product;
}

Infinite Infinite::Division(int divisor, int digit) const {
    divisor = std::max(divisor, 1);
    Infinite result;
    const int top = currentDigit - digit + std::clamp(digit - 1, -1, 1);
    std::int64_t remainder = 0;
    for (int i = 0; i < kGroups && top - i >= -1; ++i) {
        const std::int64_t part = std::int64_t{values[i]} * kMillion + remainder;
        result.Addition(static_cast<int>(part / divisor), top - i);
        remainder = part % divisor * kBase;
    }
    return result;
}

bool Infinite::AcceptStored() {
    bool isSound = currentDigit >= 0 && currentDigit <= kMaxDigit;
    for (int i = 0; i < kGroups; ++i) {
        const int limit = i <= currentDigit ? kBase - 1 : 0;
        isSound = isSound && values[i] >= 0 && values[i] <= limit;
    }
    if (!isSound) Clear();
    DropLeadingZeros();
    return isSound;
}

Infinite::operator float() const {
    const auto group = [this](int i) { return static_cast<float>(values[i]); };
    switch (currentDigit) {
        case 0: return group(0) * kThousandth;
        case 1: return group(0) + group(1) * kThousandth;
        case 2: return group(0) * kBase + group(1) + group(2) * kThousandth;
        default: return kMillion;
    }
}

Infinite::operator std::uint64_t() const {
    constexpr int kTopDigit = 7;
    constexpr int kTopGroup = 17;
    const bool fits = currentDigit < kTopDigit || (currentDigit == kTopDigit && values[0] <= kTopGroup);
    return fits ? LeadingGroups(values, currentDigit) : std::numeric_limits<std::uint64_t>::max();
}

std::strong_ordering Infinite::operator<=>(int other) const {
    if (other <= 0 || other >= kBillion) return *this <=> Infinite(other);
    return static_cast<std::uint64_t>(*this) <=> static_cast<std::uint64_t>(other);
}

Infinite operator+(const Infinite& left, const Infinite& right) {
    const bool isLeftBase = left.currentDigit >= right.currentDigit;
    const Infinite& addend = isLeftBase ? right : left;
    Infinite sum = isLeftBase ? left : right;
    for (int i = 0; i < kGroups && i <= addend.currentDigit; ++i) {
        if (addend.values[i] > 0) sum.AddGroup(addend.values[i], addend.currentDigit - i);
    }
    return sum;
}

Infinite operator-(const Infinite& left, const Infinite& right) {
    if (left <= right) return {};
    Infinite difference = left;
    for (int i = 0; i < kGroups; ++i) {
        const int position = right.currentDigit - i;
        if (position < 0 || difference.currentDigit - position > kLastGroup) break;
        difference.SubtractGroup(right.values[i], position);
    }
    difference.DropLeadingZeros();
    return difference;
}

Infinite operator/(const Infinite& left, const Infinite& right) {
    if (right.IsEmpty()) return {};
    constexpr int kDivisorGroups = 3;
    const auto divisor = LeadingGroups(right.values, std::min(right.currentDigit + 1, kDivisorGroups));
    return left.Division(static_cast<int>(divisor), right.currentDigit);
}

Infinite operator/(const Infinite& left, int right) {
    if (right <= 0) return {};
    // A plain int reads like the three leading groups of a value in the millions, less the factor of a million.
    constexpr int kIntDivisorDigit = 3;
    return right == 1 ? left : left.Division(right, kIntDivisorDigit);
}
