/*
 * Pins down how numbers turn into text: ToText applies a pattern to one value, and Format fills
 * numbered placeholders. Halves round away from zero on the decimal digits a reader would write,
 * not on the binary value beneath them.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Format, WritesNumbersByPattern) {
    // 1.005 and 0.35f are both stored slightly below what is written, yet they round up; rounding
    // the stored value would give 1 and 0.3. A negative that rounds to zero loses its sign, as
    // -0.04f does.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(7, "00"), "07"},
        {ToText(-7, "D3"), "-007"},
        {ToText(0, "#"), ""},
        {ToText(0, "#0"), "0"},
        {ToText(1200, "0.#"), "1200"},
        {ToText(2.5f, "0"), "3"},
        {ToText(-2.5, "0"), "-3"},
        {ToText(0.15f, "0.#"), "0.2"},
        {ToText(0.35f, "0.#"), "0.4"},
        {ToText(1.005, "0.##"), "1.01"},
        {ToText(0.005, "0.##"), "0.01"},
        {ToText(0.0005, "0.##"), "0"},
        {ToText(-0.04f, "0.#"), "0"},
        {ToText(99.96f, "0.#"), "100"},
        {ToText(3, "0.0"), "3.0"},
        {ToText(3.14159, "F1"), "3.1"},
        {ToText(12.5f, "0.#x"), "12.5x"},
        {ToText(999, "N0"), "999"},
        {ToText(-1234567.5, "N0"), "-1,234,568"},
        {ToText(1234, "#,##0"), "1,234"},
        {ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {ToText(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, BareFloatsAreShortAndBareDoublesExact) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.15f * 100, 59.999996f, 0.001f, 1e10f), "15 60 0.001 10000000000");
    EXPECT_EQ(Format("{0} {1} {2}", 0.1 + 0.2, 0.0, std::nan("")), "0.30000000000000004 0 NaN");
}

TEST(Format, FillsPlaceholdersAndLeavesBrokenOnesAlone) {
    struct Named {
        std::string ToString() const { return "named"; }
    };
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", std::string("a"), "b", Named{}), "bab {named}");
    // With a single argument only index 0 exists, so {1} stays as text just like the malformed
    // ones.
    EXPECT_EQ(Format("{1} {-1} {x} {} {0", 5), "{1} {-1} {x} {} {0");
}

}  // namespace
