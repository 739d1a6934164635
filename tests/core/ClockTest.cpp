/*
 * Checks the game clock against a simulated device, then the forms in which times and big numbers
 * are saved. The clock tests rely on CoreTest having seeded the server time at 09:00; the
 * SavedValues tests need no engine.
 */
#include "bignum/Infinite.h"
#include "bignum/Vast.h"
#include "core/CoreTest.h"
#include "core/SerializeDateTime.h"
#include "core/SerializeTypes.h"
#include "core/Util.h"
#include "core/time/UtilTime.h"
#include "engine/base/Time.h"
#include "engine/serial/Archive.h"

namespace {

using GameClock = CoreTest;

TEST_F(GameClock, FollowsRealTimeAndItsOffsetsButNotTheDevicesClock) {
    // The device's calendar jumps a day after the seed and must not show. Time scale 4 must not
    // either: 2 seconds run and 60 advanced give 09:01:02.
    device.startUnixSeconds += 86'400;
    Time::SetScale(4);
    engine.RunFor(2);
    device.Advance(60);
    EXPECT_EQ(UtilTime::Now().ToString(), "2026/01/05 09:01:02");

    CoreLinks::Current().localTimeOffset = [] { return TimeSpan::FromHours(-10); };
    UtilTime::AddOffset(TimeSpan::FromDays(3));
    UtilTime::SubOffset(TimeSpan::FromDays(1));
    // Two days net and minus ten hours turn the 5th, 09:01:02, into the 6th, 23:01:02.
    EXPECT_EQ(UtilTime::Now().ToString(), "2026/01/06 23:01:02");
}

// The clock reuses its work while the engine's clock stands, so a seed taken within a frame must still show at once.
TEST_F(GameClock, TakesANewSeedAtOnceThoughTheEnginesClockStandsStill) {
    const DateTime seeded = UtilTime::Now();
    UnbiasedTime::Instance()->SetServerTime(device.UnixMilliseconds() + 90'000);
    EXPECT_EQ(UtilTime::Now() - seeded, TimeSpan::FromSeconds(90));
    UnbiasedTime::Instance()->Initialize();
    EXPECT_EQ(UtilTime::Now().ToString(), "1970/01/01 00:00:00");
}

TEST_F(GameClock, TimeHasPassedOnlyAfterTheDuration) {
    const SerializeDateTime start = UtilTime::Now();
    engine.RunFor(2);
    // The duration itself does not count as passed; it takes one more frame.
    EXPECT_FALSE(Util::IsPassTime(0.0, 2));
    EXPECT_FALSE(Util::IsPassTime(start, 2));
    engine.Step();
    EXPECT_TRUE(Util::IsPassTime(0.0, 2));
    EXPECT_TRUE(Util::IsPassTime(start, 2));
}

TEST(SavedValues, ASavedTimeActsAsAMomentOrASpan) {
    const SerializeDateTime late = DateTime(2026, 1, 5, 23, 59, 59);
    const SerializeDateTime next = late.AddSecond(1);
    // Days counts midnights crossed, so one second is enough to raise it by one.
    EXPECT_EQ(next.Days() - late.Days(), 1);
    EXPECT_EQ(next - late, TimeSpan::FromSeconds(1));
    EXPECT_EQ(DateTime(next) + SerializeDateTime(-TimeSpan::kTicksPerSecond), late);
}

TEST(SavedValues, HaveTheirStoredForms) {
    EXPECT_EQ(Archive::ToJson(SerializeDateTime(DateTime::kMaxTicks)), R"({"Ticks":3155378975999999999})");
    EXPECT_EQ(Archive::ToJson(SerializeRengeInt{2, 5}), R"({"start":2,"langth":5})");
    EXPECT_EQ(Archive::ToJson(SerializeVector3Int({1, 2, 3})), R"({"x":1,"y":2,"z":3})");
    // Values are groups of three digits: 1.5 is 1 and 500 thousandths. With currentDigit 2 the
    // first group counts thousands, so 7 is 7000 in the next test.
    EXPECT_EQ(Archive::ToJson(Infinite(1.5f)),
              R"({"currentDigit":1,"values":{"_val1":1,"_val2":500,"_val3":0,"_val4Ex":0,"_val5Ex":0}})");
    // Here the groups run upwards, 500 before 1, and zeros fill the list to 54 entries.
    std::string legacy = R"({"values":[0,500,1)";
    for (int position = 3; position < 54; ++position) legacy += ",0";
    EXPECT_EQ(Archive::ToJson(Vast(1500)), legacy + "]}");
}

TEST(SavedValues, AreRefusedWhenOutOfRange) {
    Infinite number;
    EXPECT_TRUE(Archive::FromJson(R"({"currentDigit":2,"values":{"_val1":7}})", number));
    EXPECT_TRUE(number == 7000);
    EXPECT_FALSE(Archive::FromJson(R"({"currentDigit":2,"values":{"_val1":1000}})", number));

    SerializeDateTime time;
    // Negative ticks are valid because a saved time may be a span; this one is minus five hours.
    EXPECT_TRUE(Archive::FromJson(R"({"Ticks":-180000000000})", time));
    EXPECT_FALSE(Archive::FromJson(R"({"Ticks":9223372036854775807})", time));
}

}  // namespace
