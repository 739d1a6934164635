/*
 * Pins down by example how a big number is stored, read, converted, compared and reckoned with. A
 * number keeps five groups of three decimal digits below a top position; position 0 holds
 * thousandths and position 1 the units, and what falls below the fifth group is lost. ExpectAll
 * compares results with texts that ToInfinite turns into numbers, so those examples lean on that
 * reader and on the equality of two numbers.
 */
#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "bignum/BignumTest.h"

namespace {

struct Case {
    Infinite actual;
    const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        // An expected text that cannot be read gives an empty optional, which equals no number, so
        // the case fails. Cases count from 0.
        EXPECT_EQ(each.actual, Infinite::ToInfinite(each.expected)) << "case " << &each - cases.begin();
    }
}

TEST(Infinite, HoldsGroupsBelowATopPosition) {
    const Infinite value = 123'456'789;
    EXPECT_EQ(value.CurrentDigit(), 3);
    EXPECT_EQ(value.IntArr(), (std::array{123, 456, 789, 0, 0}));
    EXPECT_EQ(Infinite(0.5f).CurrentDigit(), 0);
    EXPECT_EQ(Infinite(0.5f).IntArr()[0], 500);
    // 1500 carries into the group above, giving 1,001,500. Of six groups the last is dropped, but
    // the first keeps its position.
    ExpectAll({{Infinite::FromGroups(std::array{1, 0, 1500}), "1001500"},
               {Infinite::FromGroups(std::array{1, 2, 3, 4, 5, 6}), "1002003004005000"},
               {"12.75"_big.ToFloor(), "12"},
               {"0.75"_big.ToFloor(), "0"},
               {"12345.6"_big.ToFloorFirst(), "12000"}});
}

// A positive shift moves the groups towards the top and drops the leading ones; a negative one
// moves them down and fills with 0. Shifts of 5 and -7 change nothing.
TEST(Infinite, ShiftsItsGroupsAtMostFourPlaces) {
    using Groups = Infinite::IntArrangement;
    const Groups groups{{1, 2, 3, 4, 5}};
    const std::pair<int, Groups> cases[] = {
        {1, {{2, 3, 4, 5, 0}}}, {4, {{5, 0, 0, 0, 0}}}, {-2, {{0, 0, 1, 2, 3}}}, {0, groups}, {5, groups}, {-7, groups},
    };
    for (const auto& [shift, expected] : cases) {
        Groups shifted = groups;
        shifted.ShiftDigit(shift);
        EXPECT_EQ(shifted, expected) << "shift " << shift;
    }
    // Moving the top far up still drops what falls out of the window.
    ExpectAll({{"0.5"_big + "1000000000000000"_big, "1000000000000000"}});
}

// The nearest float to 1.15 lies just under it, at about 1.14999998, so cutting to thousandths
// leaves 1.149. Negative numbers and NaN become 0.
TEST(Infinite, CutsFloatsInSinglePrecision) {
    ExpectAll({{-3, "0"},
               {-0.5f, "0"},
               {std::nanf(""), "0"},
               {0.0005f, "0"},
               {0.1f, "0.1"},
               {1.05f, "1.049"},
               {1.15f, "1.149"},
               {2.3f, "2.299"},
               {123.456f, "123.456"}});
}

// Passing false goes by seven significant digits: 12345.678 becomes 12345.68, and 123456792
// becomes 123456800.
TEST(Infinite, ReadsSevenDecimalDigitsOfAFloatOnRequest) {
    ExpectAll({{Infinite(1.15f, false), "1.15"},
               {Infinite(2.3f, false), "2.3"},
               {Infinite(0.0009f, false), "0"},
               {Infinite(1e-44f, false), "0"},
               {Infinite(12345.678f, false), "12345.68"},
               {Infinite(123456792.0f, false), "123456800"}});
}

// The digit is a position: 1500 at position 0 is 1.5, and 1 at position 2 is 1000. At position -1,
// 900 is less than a thousandth and is dropped.
TEST(Infinite, SubtractsAtAPositionAndStopsAtZero) {
    const auto less = [](Infinite number, int value, int digit) {
        number.Subtraction(value, digit);
        return number;
    };
    ExpectAll({{less(1'000'000, 1500, 0), "999998.5"},
               {less(1003, 1, 2), "3"},
               {less(5, 1, 2), "0"},
               {less(5, 900, -1), "5"}});
}

TEST(Infinite, TakesFloatsBeyondTheRangeOfAnInt) {
    ExpectAll({{2147483520.0f, "2147483520"},
               {2147483648.0f, "2147483648"},
               {Infinite(3) * 1e10f, "30000000000"},
               {Infinite(1) + 1e10f, "10000000001"},
               {std::numeric_limits<float>::infinity(), "340282346638528859811704183484516925440"},
               {Infinite::FromDouble(0x1p100), "1267650600228229401496703205376"},
               {Infinite::FromDouble(1234.5), "1234.5"}});
    // The largest double has 309 digits before the point, which make 103 groups; with the units at
    // position 1, the top one is at 103.
    EXPECT_EQ(Infinite::FromDouble(std::numeric_limits<double>::infinity()).CurrentDigit(), 103);
}

// Wholes that fit 64 bits take a shorter way than their digits: both must cut the same groups out of the window.
TEST(Infinite, ReadsADoubleAsItsDecimalDigitsRead) {
    for (const double value : {1.0, 999.999, 1000.0, 1'000'001.25, 123'456'789'012'345'678.0, 0x1p63, 0x1p64 - 2048,
                               0x1p64, 0x1p64 + 4096, 0x1p70}) {
        const auto digits = fmt::format("{:.0f}", std::floor(value));
        Infinite expected = *Infinite::ToInfinite(digits);
        // The text holds only the whole part. The fraction goes in as thousandths, so .25 adds 250
        // at position 0.
        expected.Addition(static_cast<int>((value - std::floor(value)) * Infinite::kBase), 0);
        const Infinite actual = Infinite::FromDouble(value);
        EXPECT_EQ(actual.CurrentDigit(), expected.CurrentDigit()) << digits;
        EXPECT_EQ(actual.IntArr(), expected.IntArr()) << digits;
    }
}

// Sixteen digits push the units out of the window, so taking 1 from 10^15 changes nothing, while
// 10^12 still holds its units and gives 999999999999. A negative operand counts as 0.
TEST(Infinite, AddsAndSubtractsWithinItsWindow) {
    ExpectAll({{Infinite(999) + 1, "1000"},
               {"999999999999999"_big + 1, "1000000000000000"},
               {"123456789012345"_big + 0.5f, "123456789012345"},
               {Infinite(5) + -2, "5"},
               {Infinite(5) - -2, "5"},
               {Infinite(5) - 5, "0"},
               {5 - Infinite(6), "0"},
               {Infinite(1003) - 1000, "3"},
               {Infinite(1.5f) - 1, "0.5"},
               {"1000000000000"_big - 1, "999999999999"},
               {"1000000000000000"_big - 1, "1000000000000000"},
               {"1000000000000"_big - "999999999999.999"_big, "0.001"}});
}

TEST(Infinite, MultipliesAndDividesWithItsOwnRounding) {
    ExpectAll({{Infinite(1234) * 1.5f, "1851"},
               {"0.5"_big * "0.5"_big, "0.25"},
               {3 * "0.333"_big, "0.999"},
               {"0.03"_big * "0.03"_big, "0.001"},
               {"0.02"_big * "0.02"_big, "0"},
               {"123456789012345"_big * 10, "1234567890123000"},
               // Each partial product is cut where it lands; in the second a late carry moves the window up.
               {"999999999999999"_big * "999999999999999"_big, "999999999999994000000000000000"},
               {"31999999999999"_big * "31999999999999"_big, "1023999999994000000000000000"},
               {"31622776601683"_big * "31622776601684"_big, "999999999999978000000000000"},
               {Infinite(5) * -1, "0"},
               {Infinite(7) / 2, "3.5"},
               {"10.5"_big / 2, "5"},
               {"1.5"_big / 2, "0.5"},
               {"0.5"_big / 2, "0"},
               {"5.5"_big / 1, "5.5"},
               {"10.5"_big / "2"_big, "5.25"},
               {Infinite(10) / "3"_big, "3.333"},
               {Infinite(1'000'000) / "3"_big, "333333.333"},
               {Infinite(1) / "2000"_big, "0.001"},
               {"1000.5"_big / "1000"_big, "1.001"},
               {Infinite(3) / 0.5f, "6"},
               {Infinite(5) / 0, "0"},
               {Infinite(5) / Infinite(), "0"},
               {Infinite::Math::Pow(2, 10), "1024"},
               {Infinite::Math::Pow(1.15f, 2.5f), "1.516"},
               {Infinite::Math::Pow(7, 0), "1"},
               {Infinite::Math::Pow(2, 0.5f), "2"}});

    Infinite rounded;
    // 10,773,999 at position -1 is 10,773.999 thousandths, which rounds up to 10,774.
    rounded.Addition(10'773'999, -1);
    EXPECT_EQ(rounded, "10.774"_big);
}

TEST(Infinite, SaturatesInsteadOfOverflowingItsPosition) {
    Infinite value = 2000;
    // Squaring roughly doubles the position, so forty rounds would carry it far past the range of
    // an int.
    for (int i = 0; i < 40; ++i) value *= value;
    EXPECT_EQ(value.CurrentDigit(), Infinite::kMaxDigit);
    EXPECT_TRUE(value + value == value);
}

// Against 999 only the whole part of 999.9 counts, yet 0.5 is still more than 0, and next to a
// billion the fraction counts again. A negative int is taken as 0.
TEST(Infinite, ComparisonWithASmallIntIgnoresThousandths) {
    EXPECT_TRUE("999.9"_big == 999);
    EXPECT_FALSE("999.9"_big > 999);
    EXPECT_TRUE(1000 > "999.9"_big);
    EXPECT_TRUE("0.5"_big > 0);
    EXPECT_TRUE("0.5"_big < 1);
    EXPECT_TRUE(Infinite() == -4);
    EXPECT_TRUE("1000000000.5"_big > 1'000'000'000);
    EXPECT_TRUE("1000000000000"_big > std::numeric_limits<int>::max());
    EXPECT_TRUE("5.5"_big > "5"_big);
    EXPECT_TRUE("5.5"_big > 5.25f);
}

// The float stops at 1,000,000. The 64-bit conversion already gives its maximum for 18 * 10^18,
// although that value would still fit.
TEST(Infinite, ConversionsOutSaturate) {
    EXPECT_EQ(static_cast<float>("1234.5"_big), 1234.5f);
    EXPECT_EQ(static_cast<float>("999999"_big), 999'999.0f);
    EXPECT_EQ(static_cast<float>(Infinite(1e30f)), 1'000'000.0f);
    EXPECT_EQ(static_cast<std::uint64_t>("0.75"_big), 0u);
    EXPECT_EQ(static_cast<std::uint64_t>("17999999999999000000"_big), 17'999'999'999'999'000'000u);
    EXPECT_EQ(static_cast<std::uint64_t>("18000000000000000000"_big), std::numeric_limits<std::uint64_t>::max());
}

std::optional<Infinite> Read(std::vector<int> digitAndGroups) {
    ListReader reader{std::move(digitAndGroups)};
    Infinite value;
    value.Serialize(reader);
    return reader.isRefused ? std::nullopt : std::optional(value);
}

// Position 3 with two leading zeros becomes position 1, so 7 and 250 read as 7.25. Position 1
// leaves room for units and thousandths only, so a 5 in the third group is refused.
TEST(Infinite, ReadingNormalisesLeadingZerosAndRefusesImpossibleGroups) {
    EXPECT_EQ(Read({2, 1, 500, 0, 0, 0}), "1500"_big);
    EXPECT_EQ(Read({3, 0, 0, 7, 250, 0}), "7.25"_big);
    EXPECT_EQ(Read({900, 0, 0, 0, 0, 0}), Infinite());
    EXPECT_FALSE(Read({2, 1000, 0, 0, 0, 0}));
    EXPECT_FALSE(Read({2, 1, -1, 0, 0, 0}));
    EXPECT_FALSE(Read({-1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(Read({1, 1, 0, 5, 0, 0}));
    EXPECT_FALSE(Read({std::numeric_limits<int>::max(), 1, 0, 0, 0, 0}));
}

}  // namespace
