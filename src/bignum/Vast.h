// The big number of early saves: one base-1000 group for each position. The saved document still carries four of
// them, which the migration turns into Infinite.
#pragma once

#include <vector>

#include "bignum/Infinite.h"

class Vast final {
public:
    /// Thousandths, units and one position for each of the 52 unit names.
    static constexpr int kPositions = 54;

    Vast() = default;
    Vast(int value);

    /// The highest position that holds anything; -1 for zero.
    int CurrentDigit() const;
    bool IsEmpty() const { return CurrentDigit() < 0; }
    /// Carries over the five groups from the top.
    Infinite ToInfinite() const;

    /// A stored array is taken as it is, whatever its length.
    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("values", values);
    }

private:
    std::vector<int> values = std::vector<int>(kPositions);
};
