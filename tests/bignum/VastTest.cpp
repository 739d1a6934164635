/*
 * Checks Vast through its conversion to Infinite, its arithmetic and its upper limit. Values come
 * from stored arrays, from parsed text or from plain numbers, and most results are compared as
 * text.
 */
#include "bignum/Vast.h"

#include "bignum/BignumTest.h"
#include "bignum/VastSystemManager.h"

namespace {

Infinite Converted(std::vector<int> positions) {
    ListReader reader{std::move(positions)};
    Vast value;
    value.Serialize(reader);
    return value.ToInfinite();
}

Vast Parsed(const char* text) {
    return Vast::ToVast(text).value();
}

// Stored groups run from the lowest up: thousandths, ones, thousands and so on. Of {9, 9, 5, 4, 3,
// 2, 1} the top five are kept, so both nines vanish.
TEST(Vast, AStoredArrayOfAnyLengthConvertsByItsFiveTopGroups) {
    EXPECT_EQ(Converted(std::vector<int>(54)), Infinite());
    EXPECT_EQ(Converted({}), Infinite());
    EXPECT_EQ(Converted({700}), "0.7"_big);
    EXPECT_EQ(Converted({0, 500, 1, 0}), "1500"_big);
    EXPECT_EQ(Converted({9, 9, 5, 4, 3, 2, 1}), "1002003004005000"_big);
    EXPECT_EQ(Vast(2'000'001'500).ToInfinite(), "2000001500"_big);
}

// Adding 1,002,003,004 to 1 uses only its groups 1, 002 and 003, hence 1,002,003,001. Differences
// below zero and division by zero both give 0.
TEST(Vast, ArithmeticReadsThreeGroupsOfAnOperand) {
    const std::pair<Vast, const char*> cases[] = {
        {Parsed("999999") + 1.5f, "1,000,000.500"},
        {Vast(1) + Parsed("1002003004"), "1,002,003,001"},
        {Parsed("1000000000000000000") - 1, "999,999,999,999,999,999"},
        {Vast(5) - 6, "0"},
        {Vast(1234) * 1.5f, "1,851"},
        {Vast(10) / Vast(3), "3.333"},
        {Vast(10) / Vast(), "0"},
        {Vast::Math::Pow(1.15f, 2), "1.322"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual.ToStringFull(3), expected);
    EXPECT_TRUE(Parsed("1000.001") > Vast(1000));
    EXPECT_EQ(Parsed("5000000000").GetInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Parsed("5000000000").GetInt(2), 5'000'000);
}

// 1000 to the power 52 sits at position 53, named AZ. One more factor of 1000 gives the maximum
// and the position stays at 53.
TEST(Vast, SaturatesAtItsLastUnitName) {
    VastSystemManager::Initialize(VastDefault{});
    const Vast largest = Vast::Math::Pow(1000, 52) * 1000;
    EXPECT_EQ(Vast::Math::Pow(1000, 52).ToStringLong(), "1AZ");
    EXPECT_TRUE(largest.IsMaxValue());
    EXPECT_EQ(largest.CurrentDigit(), 53);
}

}  // namespace
