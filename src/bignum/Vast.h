// The big number of early saves: one base-1000 group for each position, where position 0 holds thousandths. The saved
// document still carries four of them, which the migration turns into Infinite. New code uses Infinite.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bignum/Infinite.h"

class Vast final {
public:
    struct Math {
        /// Repeated multiplication, the exponent rounded up.
        static Vast Pow(float base, float exponent);
    };

    Vast();
    Vast(int value);
    Vast(float value) : Vast(Infinite(value)) {}
    explicit Vast(const Infinite& value);
    /// Groups, most significant first, the last being the units.
    static Vast FromGroups(std::span<const int> groups);
    /// Reads the same texts as Infinite::ToInfinite.
    static std::optional<Vast> ToVast(std::string_view text);

    /// The highest position that holds anything; -1 for zero.
    int CurrentDigit() const;
    bool IsEmpty() const { return CurrentDigit() < 0; }
    bool IsMaxValue() const;
    void Clear();
    void Clear(int digit);
    void ToFloor() { Clear(0); }
    /// The largest number, which is also what an overflow gives.
    void SetValueFull();

    /// Carries over the five groups from the top.
    Infinite ToInfinite() const;
    /// The groups from position `start` up as an int, saturating.
    int GetInt(int start = 1) const;
    /// Of the three lowest groups only.
    float GetFloat() const;

    // The notations of Infinite.
    std::string ToString(int point = Infinite::kDefault) const;
    std::string ToStringFull(int point = Infinite::kDefault, bool isHaveComma = true) const;
    std::string ToStringLong(int point = Infinite::kDefault, bool isHaveComma = true) const;

    // Operands are read to the accuracy of VastSystemManager: their top three groups. Subtraction stops at zero.
    friend Vast operator+(Vast left, const Vast& right);
    friend Vast operator-(Vast left, const Vast& right);
    friend Vast operator*(const Vast& left, const Vast& right);
    friend Vast operator/(const Vast& left, const Vast& right);
    std::strong_ordering operator<=>(const Vast& other) const;
    bool operator==(const Vast& other) const { return (*this <=> other) == 0; }

    /// A stored array is taken as it is, whatever its length.
    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("values", values);
    }

private:
    int Positions() const { return static_cast<int>(values.size()); }
    /// 0 outside the array.
    int GroupAt(int position) const;
    /// The lowest position that arithmetic reads.
    int LowestRead() const;
    void Addition(std::int64_t value, int position);

    std::vector<int> values;
};
