/*
 * Checks calendar arithmetic, strict parsing and the rounding of time spans against exact values,
 * including the first and last moments a date can hold.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime(DateTime::kMaxTicks).ToString(), "9999/12/31 23:59:59");
    // Month 13 of 2023 carries over into January 2024 rather than being refused.
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);

    const DateTime leapDay = DateTime::FromUnixMilliseconds(1'709'210'096'000);
    EXPECT_EQ(leapDay.ToString(), "2024/02/29 12:34:56");
    // Days count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.Date().AddDays(1), DateTime(2024, 3, 1));
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2024/02/29 01:02:03"), DateTime(2024, 2, 29, 1, 2, 3));
    for (const char* text : {"", "2023/02/29 00:00:00", "2024/01/01 24:00:00", "2024-01-01 00:00:00",
                             "0000/01/01 00:00:00", "yyyy/MM/dd HH:mm:ss"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(TimeSpan, RoundsToTheMillisecondAndSaturates) {
    // 59,999.6 milliseconds round up to 60,000, a whole minute.
    EXPECT_EQ(TimeSpan::FromSeconds(59.9996), TimeSpan::FromMinutes(1));
    EXPECT_EQ(TimeSpan::FromSeconds(-3661).Minutes(), -1);
    EXPECT_NEAR(TimeSpan::FromSeconds(1e300).TotalDays(), 9999 * 365.2425, 1);
}

}  // namespace
