// The game's big number: gold, damage, prices. Never negative, copied by value, allocates nothing.
// It keeps five base-1000 groups below a moving top position; digits that fall out of that window are cut, never
// rounded. Prices and curves rest on those cuts, so they are part of the contract.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Infinite final {
public:
    static constexpr int kBase = 1000;
    static constexpr int kGroups = 5;
    /// Values saturate at this top position, so that sums of positions fit an int.
    static constexpr int kMaxDigit = 1'000'000'000;
    /// As a text argument: take it from InfiniteSystemManager.
    static constexpr int kDefault = -1;

    /// The groups, most significant first.
    struct IntArrangement : std::array<int, kGroups> {
        /// Moves the groups `shift` places towards the top, or down when it is negative; zeros move in. A shift of
        /// five or more either way changes nothing.
        void ShiftDigit(int shift);

        template <class Archive>
        void Serialize(Archive& archive) {
            archive.Field("_val1", (*this)[0]);
            archive.Field("_val2", (*this)[1]);
            archive.Field("_val3", (*this)[2]);
            archive.Field("_val4Ex", (*this)[3]);
            archive.Field("_val5Ex", (*this)[4]);
        }
    };

    struct Math {
        /// Repeated multiplication: the exponent is rounded up, and every product is cut.
        static Infinite Pow(float base, float exponent);
    };

    constexpr Infinite() = default;
    /// Anything that is not above zero gives zero. Thousandths are cut in single precision: 1.05f is 1.049.
    Infinite(int value);
    Infinite(float value) : Infinite(value, true) {}
    /// The slow form reads the float to seven decimal digits instead: 1.05f is 1.05.
    Infinite(float value, bool isQuickCalculating);
    /// For any magnitude; infinity counts as the largest double.
    static Infinite FromDouble(double value);
    /// Base-1000 groups, most significant first, the last being the units.
    static Infinite FromGroups(std::span<const int> groups);
    /// Reads "1234567", "1,234,567" or "12,345.678". Empty when the text is malformed; "" reads as zero.
    static std::optional<Infinite> ToInfinite(std::string_view text);

    /// The top position. Position p is worth 1000^(p - 1): 0 holds thousandths, 1 units, 2 thousands.
    int CurrentDigit() const { return currentDigit; }
    const IntArrangement& IntArr() const { return values; }
    bool IsEmpty() const { return currentDigit == 0 && values[0] == 0; }

    /// Moves the groups to another top position, which scales the value by a power of 1000.
    void SetDigit(int digit);
    void Clear() { *this = {}; }
    /// Drops the thousandths, in place.
    Infinite& ToFloor();
    /// Keeps only the top group, in place.
    Infinite& ToFloorFirst();
    /// Adds `value` at position `digit`, in place. Position -1 rounds into the thousandths.
    void Addition(int value, int digit);
    /// Takes `value` away at position `digit`, in place, stopping at zero.
    void Subtraction(int value, int digit);
    Infinite Multiplication(const Infinite& factor) const;
    /// Long division by the up to three leading groups, `divisor`, of a value whose top position is `digit`.
    Infinite Division(int divisor, int digit) const;

    /// Every value of a million or more gives 1,000,000.
    explicit operator float() const;
    /// Drops the thousandths and saturates from 18 * 10^18 on.
    explicit operator std::uint64_t() const;

    /// Unit notation with `point` decimals: "1.2A".
    std::string GetString(int point) const;
    /// Every digit: "1,234,567.8".
    std::string GetStringFull(int point, bool isHaveComma) const;
    /// Every digit up to top position `longDigit` and top group `longValue`, unit notation above.
    std::string GetStringLong(int longDigit, int longValue, int point, bool isHaveComma) const;

    // The same three, with the display settings as defaults.
    std::string ToString() const { return GetString(kDefault); }
    std::string ToStringFull(int point = kDefault, bool isHaveComma = true) const {
        return GetStringFull(point, isHaveComma);
    }
    std::string ToStringLong(int longDigit = kDefault, int longValue = kDefault, int point = kDefault,
                             bool isHaveComma = true) const {
        return GetStringLong(longDigit, longValue, point, isHaveComma);
    }

    friend Infinite operator+(const Infinite& left, const Infinite& right);
    /// Stops at zero.
    friend Infinite operator-(const Infinite& left, const Infinite& right);
    friend Infinite operator*(const Infinite& left, const Infinite& right) { return left.Multiplication(right); }
    /// Reads the divisor's top three groups only. Dividing by zero gives zero.
    friend Infinite operator/(const Infinite& left, const Infinite& right);
    /// Ignores the dividend's thousandths: 1.5 / 2 is 0.5.
    friend Infinite operator/(const Infinite& left, int right);
    friend Infinite operator/(const Infinite& left, float right) { return left / Infinite(right); }
    /// The order of the factors decides which digits are cut, and a float always goes second.
    friend Infinite operator*(float left, const Infinite& right) { return right * Infinite(left); }
    friend Infinite operator*(int left, const Infinite& right) { return Infinite(left) * right; }

    Infinite& operator+=(const Infinite& other) { return *this = *this + other; }
    Infinite& operator-=(const Infinite& other) { return *this = *this - other; }
    Infinite& operator*=(const Infinite& other) { return *this = *this * other; }
    template <class Divisor>
    Infinite& operator/=(const Divisor& divisor) {
        return *this = *this / divisor;
    }
    Infinite& operator++() { return *this += 1; }
    Infinite& operator--() { return *this -= 1; }

    friend bool operator==(const Infinite& left, const Infinite& right) { return (left <=> right) == 0; }
    friend std::strong_ordering operator<=>(const Infinite& left, const Infinite& right) {
        if (left.currentDigit != right.currentDigit) return left.currentDigit <=> right.currentDigit;
        for (int i = 0; i < kGroups; ++i) {
            if (left.values[i] != right.values[i]) return left.values[i] <=> right.values[i];
        }
        return std::strong_ordering::equal;
    }
    /// Against an int from 1 to 999,999,999 the thousandths do not count: 5.5 == 5.
    std::strong_ordering operator<=>(int other) const;
    bool operator==(int other) const { return (*this <=> other) == 0; }
    std::strong_ordering operator<=>(float other) const { return *this <=> Infinite(other); }
    bool operator==(float other) const { return *this == Infinite(other); }

    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("currentDigit", currentDigit);
        archive.Field("values", values);
        if (archive.IsReading() && !AcceptStored()) archive.Refuse("a big number is out of range");
    }

private:
    void AddGroup(int value, int digit);
    void AddProduct(int product, int digit);
    Infinite MultiplyWide(const Infinite& factor, int top) const;
    void SubtractGroup(int value, int digit);
    /// Moves the window, which leaves the value as it is but for the groups that fall out.
    void MoveTop(int digit);
    void DropLeadingZeros();
    /// Normalises what was just read; clears it and answers false when no operation could have produced it.
    bool AcceptStored();

    int currentDigit = 0;
    IntArrangement values{};
};

template <>
struct std::hash<Infinite> {
    std::size_t operator()(const Infinite& value) const noexcept {
        auto hash = static_cast<std::size_t>(value.CurrentDigit());
        for (const int group : value.IntArr()) hash = hash * Infinite::kBase + static_cast<std::size_t>(group);
        return hash;
    }
};
