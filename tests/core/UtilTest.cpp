/*
 * Checks the shared helpers for number and time texts, weighted picks, shuffles, lookups and
 * growth formulas. Random helpers are judged by frequency: Shares draws an index many times and
 * Near compares the fractions with the expected ones. Lookups that find nothing must answer a
 * default value instead of failing, and arithmetic that would overflow must stop at a limit.
 */
#include "core/Util.h"

#include <gmock/gmock.h>

#include "bignum/Infinite.h"
#include "core/Collections.h"
#include "core/Containers.h"
#include "core/CoreTest.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testing::UnorderedElementsAre;
using Toolbox = CoreTest;

Infinite Big(const char* digits) {
    return Infinite::ToInfinite(digits).value();
}

/// How often each of the indexes 0 to 2 comes up, as fractions.
std::vector<double> Shares(const std::function<int()>& pick) {
    constexpr int kDraws = 10'000;
    std::vector<double> shares(3);
    // A pick outside 0 to 2 makes at() throw, so it fails the test instead of writing past the
    // list.
    for (int i = 0; i < kDraws; ++i) shares.at(pick()) += 1.0 / kDraws;
    return shares;
}

auto Near(double first, double second, double third) {
    // With 10,000 draws a share's standard deviation is at most 0.005, so the tolerance is four
    // deviations or more.
    return Pointwise(DoubleNear(0.02), {first, second, third});
}

TEST_F(Toolbox, WritesNumbersAndDurations) {
    using namespace Util;
    // Each letter stands for another factor of 1000, from A for 10^3 to F for 10^18. Currency
    // texts keep plain digits below 10^9, value texts of big numbers only below 1000. Integers
    // round to two decimals, so 1.006 gives 1.01C, while big numbers are cut to four digits, so
    // 12.345 gives 12.34A. Time texts show the largest parts: 59.9996 s rounds up to 1m0s,
    // GetTimeTopText cuts 86,399 s to 23h, and GetTimeHMMText drops whole days, so 25 hours read
    // 1h0m0s.
    const std::pair<std::string, const char*> cases[] = {
        {GetCurrencyText(999'999'999), "999999999"},
        {GetCurrencyText(1'000'000'000), "1C"},
        {GetCurrencyText(1'006'000'000), "1.01C"},
        {GetCurrencyText(18'000'000'000'000'000'000u), "18F"},
        {GetCurrencyText(Big("999999999.9"), 1), "999,999,999.9"},
        {GetCurrencyText(Big("999999999.9"), 0), "999,999,999"},
        {GetCurrencyText(Big("1000000000"), 1), "1C"},
        {GetCurrencyText(Big("1234567890"), 0), "1.234C"},
        {GetCurrencyText(Big("12345678901"), 0), "12.34C"},
        {GetCurrencyText(Big("123456789012"), 0), "123.4C"},
        {GetValueText(Big("0.5")), "0"},
        {GetValueText(Big("999.9")), "999"},
        {GetValueText(Big("1000")), "1A"},
        {GetValueText(Big("1005")), "1.005A"},
        {GetValueText(Big("1234")), "1.234A"},
        {GetValueText(Big("12345")), "12.34A"},
        {GetValueText(Big("123456")), "123.4A"},
        {GetValueText(Big("1234567")), "1.234B"},
        {GetCurrencyText(1'234'567'890), "1.23C"},
        {IntToCommaString(0), "0"},
        {IntToCommaString(1000), "1,000"},
        {IntToCommaString(1'234'567), "1,234,567"},
        {GetValueText(1234), "1234"},
        {GetValueText(2.25f), "2.3"},
        {IntToCommaString(-1005), "-1,005"},
        {GetTimeText(0), "0m0s"},
        {GetTimeText(59.9996), "1m0s"},
        {GetTimeText(3600), "1h0m"},
        {GetTimeText(86'400), "1d0h"},
        {GetTimeThirdText(3599), "59m59s"},
        {GetTimeThirdText(3601), "1h0m1s"},
        {GetTimeThirdText(90'061), "1d1h1m"},
        {GetTimeHMMText(25 * 3600), "1h0m0s"},
        {GetTimeTopText(86'399), "23h"},
        {GetTimeTopText(0), "0s"},
        {GetString("a", std::string("b"), std::string_view("c")), "abc"},
        {UtilRichText::SetColor("{0}", "ff0000"), "<color=#ff0000>{0}</color>"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Toolbox, PicksFollowTheirWeightsAndFallThroughToTheFirst) {
    using namespace Util;
    EXPECT_THAT(Shares([] {
                    return Math::ProbabilityRateIndex(std::array{0.25f, 0.25f, 0.5f});
                }),
                Near(0.25, 0.25, 0.5));
    // The weights are percentages of 100. They add up to 40, and the missing 60 falls to index 0
    // on top of its own zero.
    EXPECT_THAT(Shares([] { return Math::ProbabilityIndex(std::array{0.0f, 10.0f, 30.0f}); }), Near(0.6, 0.1, 0.3));
    // Here the weights are relative to their sum of 8, so 1, 3 and 4 give 0.125, 0.375 and 0.5.
    EXPECT_THAT(Shares([] { return Math::FlowProbabilityIndex(std::array{1, 3, 4}); }), Near(0.125, 0.375, 0.5));
    EXPECT_THAT(Shares([] { return RandomCalculator(std::array{0, 1, 1}); }), Near(0, 0.5, 0.5));
    EXPECT_THAT(Shares([] { return RandomCalculator(std::array{3.0f, 0.0f, 1.0f}); }), Near(0.75, 0, 0.25));
    // The bool serves as the index: false counts at 0 and true at 1.
    EXPECT_THAT(Shares([] { return Math::IsProbability(30); }), Near(0.7, 0.3, 0));
    EXPECT_THAT(Shares([] { return Math::IsProbability01(0.9f); }), Near(0.1, 0.9, 0));
    // Both ends of an integer range can come up.
    EXPECT_THAT(Shares([] { return RandomRange(1, 2); }), Near(0, 0.5, 0.5));
    // With no weight at all, or no entries, the answer is index 0, so a caller with an empty list
    // must check before using it.
    EXPECT_EQ(RandomCalculator(std::array{0, 0}), 0);
    EXPECT_EQ(RandomCalculator(std::vector<float>{}), 0);
    EXPECT_EQ(Math::FlowProbabilityIndex(std::array{0, 0}), 0);
}

TEST_F(Toolbox, ShufflesAreFairAndKeepEveryItem) {
    const auto lastOfShuffled = [] {
        std::vector list{0, 1, 2};
        return ListExtensions::RandomRange(list, 1).at(0);
    };
    EXPECT_THAT(Shares(lastOfShuffled), Near(0.333, 0.333, 0.333));

    std::vector list{1, 2, 3};
    // Asking for more than there is gives every item once, and the third argument leaves the
    // source list untouched.
    EXPECT_THAT(ListExtensions::RandomRange(list, 5, true), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    // Without the third argument the list itself is cut to two items; ShuffleList then takes both
    // out and leaves it empty.
    ListExtensions::RandomRange(list, 2);
    EXPECT_EQ(Util::ShuffleList(list).size(), 2u);
    EXPECT_TRUE(list.empty());
}

TEST_F(Toolbox, CollectionsAnswerADefaultForWhatIsNotThere) {
    // Keys are out of alphabetical order on purpose: Find and GetLast follow insertion, so the
    // first even value is b's 2 and the last is a's 4.
    const OrderedMap<std::string, int> map{{"c", 1}, {"b", 2}, {"a", 4}};
    const auto isEven = [](int value) { return value % 2 == 0; };
    EXPECT_EQ(DictionayExtensions::Find(map, isEven), 2);
    EXPECT_EQ(DictionayExtensions::GetLast(map), 4);
    // Only 2 and 4 pass the filter; halving makes them the indexes 1 and 2.
    EXPECT_THAT(Shares([&] { return DictionayExtensions::Random(map, isEven) / 2; }), Near(0, 0.5, 0.5));
    EXPECT_EQ(DictionayExtensions::Random(map, [](int) { return false; }), 0);
    EXPECT_EQ(DictionayExtensions::Random(OrderedMap<int, int>{}), 0);
    EXPECT_EQ(ListExtensions::Random(std::vector{1, 3}, isEven), 0);

    Arrangement<int> row{{5, 6}};
    // Index 2 is past the two elements, so Set changes nothing and does not grow the row; reads
    // outside it give 0.
    row.Set(2, 7);
    EXPECT_EQ(row[-1] + row[2], 0);
    EXPECT_TRUE(Util::OutOfRange(2, row.elements));
    EXPECT_FALSE(Util::OutOfRange(1, &row.elements));
    EXPECT_TRUE(Util::IsLast(0, std::vector<int>{}));

    MultiKeyDictionary<std::string, int, int> grid;
    EXPECT_FALSE(grid.ContainsKey("row", 1));
    // Indexing creates the missing row and cell, whereas the ContainsKey call before it created
    // nothing.
    grid["row"][1] = 2;
    EXPECT_TRUE(grid.ContainsKey("row", 1));
}

TEST(Formulas, GrowthRoundsUpAfterMultiplyingAndSaturates) {
    constexpr auto kMost = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(Util::CalcWeight(10, 0.25, 3), 12u);
    EXPECT_EQ(Util::CalcWeight(10, 0.25, 3, 2), 25u);
    EXPECT_EQ(Util::CalcUnit(10, 0.5f, 4, 1), 12);
    // Three steps from level 1 to 4 add 0.5 each, giving 11.5; the integer form above turns that
    // into 12.
    EXPECT_EQ(Util::CalcUnit(10.0f, 0.5f, 4, 1), 11.5f);
    // The growth far exceeds 64 bits, so the result stays at the largest value instead of
    // wrapping.
    EXPECT_EQ(Util::CalcUnit(kMost - 1, 1e30, 4, 1), kMost);
    // A plain int addition would overflow before the cap of 100 could apply.
    EXPECT_EQ(Util::Math::PlusMax(std::numeric_limits<int>::max(), 5, 100), 100);
    // 6 is binary 110. HasBit accepts any shared bit, so 3 matches through bit value 2;
    // HasBitExact refuses it because bit value 1 is missing.
    EXPECT_TRUE(Util::HasBit(6, 2) && !Util::HasBit(6, 1) && Util::HasBit(6, 3) && !Util::HasBitExact(6, 3));
    // At 0.5 the ends weigh a quarter each and the middle point a half, so x is 1 + 1 and y is 2.
    EXPECT_EQ(Util::GetBezier(Vec2(0, 0), Vec2(2, 4), Vec2(4, 0), 0.5f), Vec2(2, 2));
    // Replacing the right half must leave the left one intact, including its sign.
    EXPECT_EQ(Util::GetLParam(Util::SetRParam(Util::GetParam(-3, 1), 9)), -3);
}

}  // namespace
