/*
 * Checks how Infinite is written as text and read back from it. The fixture sets the shared unit
 * settings before each test, and the tests then compare parsed values with expected strings. One
 * test swaps those settings partway, and the next fixture undoes that by initialising them again.
 */
#include "bignum/BignumTest.h"
#include "bignum/InfiniteSystemManager.h"

namespace {

class InfiniteText : public testing::Test {
protected:
    InfiniteText() { InfiniteSystemManager::Initialize(InfiniteDefault{}); }

    // Puts 1 at the given digit position and drops that leading 1 from the text, which leaves the
    // unit name. Each position is a group of three digits.
    static std::string UnitAt(int position) {
        Infinite value = 1;
        value.SetDigit(position);
        return value.ToString().substr(1);
    }
};

TEST_F(InfiniteText, WritesUnitFullAndLongNotation) {
    // Columns: input, one, two and three decimals, full form, long form. Decimals are cut, not
    // rounded, so 999999999 gives 999.9B. In the last row only five groups survive and 456 becomes
    // 000.
    const std::array<const char*, 6> cases[] = {
        {"0", "0", "0", "0", "0", "0"},
        {"0.5", "0.5", "0.5", "0.5", "0.5", "0.5"},
        {"0.123", "0.123", "0.123", "0.123", "0.1", "0.1"},
        {"5.5", "5.5", "5.50", "5.500", "5.5", "5.5"},
        {"1.001", "1.0", "1.00", "1.001", "1.0", "1.0"},
        {"999", "999", "999", "999", "999", "999"},
        {"1000", "1A", "1A", "1A", "1,000", "1,000"},
        {"1005", "1.0A", "1.00A", "1.005A", "1,005", "1,005"},
        {"1050", "1.0A", "1.05A", "1.050A", "1,050", "1,050"},
        {"1234", "1.2A", "1.23A", "1.234A", "1,234", "1,234"},
        {"12345678", "12.3B", "12.34B", "12.345B", "12,345,678", "12,345,678"},
        {"1234567.891", "1.2B", "1.23B", "1.234B", "1,234,567.8", "1,234,567.8"},
        {"999999999", "999.9B", "999.99B", "999.999B", "999,999,999", "999,999,999"},
        {"1234567890", "1.2C", "1.23C", "1.234C", "1,234,567,890", "1.2C"},
        {"1234567890123", "1.2D", "1.23D", "1.234D", "1,234,567,890,123", "1.2D"},
        {"1234567890123456", "1.2E", "1.23E", "1.234E", "1,234,567,890,123,000", "1.2E"},
    };
    for (const auto& [digits, one, two, three, full, longForm] : cases) {
        const Infinite value = Infinite::ToInfinite(digits).value();
        EXPECT_EQ(value.ToString(), one);
        EXPECT_EQ(value.GetString(2), two);
        EXPECT_EQ(value.GetString(3), three);
        EXPECT_EQ(value.ToStringFull(), full);
        EXPECT_EQ(value.ToStringLong(), longForm);
    }
    EXPECT_EQ("1234567.891"_big.ToStringFull(0, false), "1234567");
    EXPECT_EQ("6000"_big.ToStringLong(2, 5), "6A");
}

TEST_F(InfiniteText, AValueBelowOneShowsExactlyItsThousandths) {
    EXPECT_EQ("0.009"_big.ToString(), "0.009");
    EXPECT_EQ("0.09"_big.ToString(), "0.09");
}

// The 26 single letters and 676 pairs put ZZ at position 703. The names then start over behind a
// B, so BA stands at 704 as well as at 54.
TEST_F(InfiniteText, UnitNamesRunToZZAndThenRepeat) {
    EXPECT_EQ(UnitAt(27), "Z");
    EXPECT_EQ(UnitAt(28), "AA");
    EXPECT_EQ(UnitAt(54), "BA");
    EXPECT_EQ(UnitAt(703), "ZZ");
    EXPECT_EQ(UnitAt(704), "BA");
    EXPECT_EQ(UnitAt(1405), "BZZ");

    // Under these settings the pairs are skipped: the names start over right after Z.
    InfiniteSystemManager::Initialize(InfiniteSystemManager::DefaultSetting{});
    EXPECT_EQ(UnitAt(28), "BA");
}

// A comma closes a group whatever its length: "1,5" is 1 thousand and 5, and "1 , 2000" carries to
// 3,000. Negative numbers read as zero, and decimals past the third are dropped.
TEST_F(InfiniteText, ReadsDigitsCommasAndFractions) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},        {"-5", "0"},           {"1234567", "1,234,567"}, {"1,234,567.0", "1,234,567"},
        {"1,5", "1,005"}, {"1,,5", "1,000,005"}, {" +1 , 2000", "3,000"},  {"5.", "5"},
        {".5", "0.500"},  {"1.05", "1.050"},     {"1.23456", "1.234"},     {"12,345.678", "12,345.678"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Exact(Infinite::ToInfinite(text).value()), expected) << text;
}

// Digits that would be dropped are still checked, so "1.234x" fails. A lone space fails too,
// although empty text reads as zero.
TEST_F(InfiniteText, ReportsMalformedText) {
    for (const char* text : {"abc", "12x", "1e5", "1.2.3", "1.234x", "1.2,3", "-", "+-1", " ", "1,99999999999"}) {
        EXPECT_FALSE(Infinite::ToInfinite(text)) << text;
    }
}

}  // namespace
