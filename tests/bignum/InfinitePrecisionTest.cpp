// Seeded random operations, held against the invariants and against exact 128-bit integer arithmetic.
#include <random>

#include "bignum/BignumTest.h"

namespace {

__extension__ using Exactly = __int128;

constexpr int kRounds = 100'000;

Exactly Power(int groups) {
    return groups <= 0 ? 1 : Infinite::kBase * Power(groups - 1);
}

// Position 0 holds thousandths, so 1.5 is 1 * 1000 + 500 = 1500. Groups below position 0 are 0 and
// add nothing.
Exactly Thousandths(const Infinite& value) {
    Exactly sum = 0;
    for (int i = 0; i < Infinite::kGroups; ++i) sum += value.IntArr()[i] * Power(value.CurrentDigit() - i);
    return sum;
}

/// The worth, in thousandths, of 1 in the lowest group of the value's window.
Exactly LastPlace(const Infinite& value) {
    return Power(value.CurrentDigit() - (Infinite::kGroups - 1));
}

// Groups run from 0 to 999, those below position 0 must be 0, and a leading 0 is allowed only at
// position 0.
bool IsSound(const Infinite& value) {
    const int top = value.CurrentDigit();
    for (int i = 0; i < Infinite::kGroups; ++i) {
        if (value.IntArr()[i] < 0 || value.IntArr()[i] > (i <= top ? 999 : 0)) return false;
    }
    return top == 0 || (top > 0 && value.IntArr()[0] > 0);
}

class InfinitePrecision : public testing::Test {
protected:
    /// Favours groups of 0, 1 and 999, where carries and borrows happen.
    Infinite Draw(int maxDigit) {
        Infinite value;
        const int top = Below(maxDigit + 1);
        for (int position = top; position >= 0 && position > top - Infinite::kGroups; --position) {
            value.Addition(std::array{0, 1, 999, Below(1000), Below(1000)}[Below(5)], position);
        }
        return value;
    }
    int Below(int limit) { return static_cast<int>(random() % limit); }

    std::mt19937 random{2024};
};

TEST_F(InfinitePrecision, SumsDifferencesAndOrderAreRightToTheLastPlace) {
    for (int round = 0; round < kRounds; ++round) {
        const Infinite a = Draw(11), b = Draw(11);
        ASSERT_EQ(a < b, Thousandths(a) < Thousandths(b));

        const Exactly lost = Thousandths(a) + Thousandths(b) - Thousandths(a + b);
        // Each operand loses at most one less than the last place, together 2 * LastPlace - 2.
        // While the window still reaches thousandths that is 0, so the sum must be exact.
        ASSERT_TRUE(lost >= 0 && lost < 2 * LastPlace(a + b) - 1) << Exact(a) << " + " << Exact(b);
        // A difference may err upward only, by less than the last place of a; a smaller a gives 0.
        const Exactly spared = Thousandths(a - b) - std::max<Exactly>(Thousandths(a) - Thousandths(b), 0);
        ASSERT_TRUE(spared >= 0 && spared < LastPlace(a)) << Exact(a) << " - " << Exact(b);
    }
}

TEST_F(InfinitePrecision, ProductsLoseAtMostOneLastPlaceForEachPartialProduct) {
    for (int round = 0; round < kRounds; ++round) {
        // These stay below 10^21 and 10^15 thousandths, so their product, below 10^36, fits 128
        // bits.
        const Infinite a = Draw(6), b = Draw(4);
        const Exactly lost = Thousandths(a) * Thousandths(b) / Infinite::kBase - Thousandths(a * b);
        // Five groups times five make 25 partial products. The -1 allows for rounding up: for 0.03
        // * 0.03 the exact side gives 30 * 30 / 1000 = 0, the product 0.001.
        ASSERT_TRUE(lost >= -1 && lost <= 25 * (LastPlace(a * b) - 1)) << Exact(a) << " * " << Exact(b);
    }
}

TEST_F(InfinitePrecision, QuotientsAreAsGoodAsTheDivisorsThreeGroups) {
    for (int round = 0; round < kRounds; ++round) {
        const Infinite a = Draw(9), b = Draw(6);
        if (b.IsEmpty()) continue;
        const Exactly exact = Thousandths(a) * Infinite::kBase / Thousandths(b);
        const Exactly error = Thousandths(a / b) - exact;
        // Three groups with a leading 1 already make 1,000,000, so dropping the rest changes a
        // divisor by less than a millionth.
        const Exactly allowed = exact / 1'000'000 + 2;
        ASSERT_TRUE(error >= -allowed && error <= allowed) << Exact(a) << " / " << Exact(b) << " = " << Exact(a / b);
    }
}

TEST_F(InfinitePrecision, ALongChainOfOperationsKeepsTheInvariants) {
    Infinite value;
    for (int round = 0; round < 5 * kRounds; ++round) {
        const Infinite other = Draw(value.CurrentDigit() % 40 + 1);
        switch (Below(7)) {
            case 0: value += other; break;
            case 1: value = std::max(value, other) - std::min(value, other); break;
            case 2: value *= other; break;
            case 3: value /= other; break;
            // The shift spreads the divisors from 31 bits down to 0 or 1.
            case 4: value /= Below(std::numeric_limits<int>::max()) >> Below(31); break;
            // The exponent runs from -12 to 127, the largest a float holds.
            case 5: value *= std::ldexp(1.37f, Below(140) - 12); break;
            default: value.ToFloor(); break;
        }
        ASSERT_TRUE(IsSound(value)) << "round " << round;
    }
}

}  // namespace
