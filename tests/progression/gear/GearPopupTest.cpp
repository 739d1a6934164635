/*
 * Drives the gear popup from the token that opens it, through using gears, the order of the cards
 * and the list of running boosts, to the way into the shop. The tests write gear counts and boost
 * end times straight into the user's data, play taps on the real screen, and read back both the
 * texts and the data. A boost is only an end time, so one can be started, or already over, without
 * using a gear.
 */
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"

namespace {

class GearPopupTest : public GameTest {
protected:
    void SetUp() override { Play("start\n wait 1"); }

    // Both lookups dereference what they find, so the key must exist. A booster's key is its rate
    // written as a number.
    static GearData& Gear(std::string_view key) { return *FindByKey(User().gearDataList, key); }
    static GearBoosterData& Booster(int rate) { return *FindByKey(User().gearBoosterDataList, std::to_string(rate)); }
    static void RunFor(int rate, double seconds) {
        // A negative number of seconds gives a boost that has already ended. The message must
        // follow the change, so that listeners see the new end time.
        Booster(rate).endTime = UtilTime::Now().AddSeconds(seconds);
        EventManager::Instance()->OnEvent(eMessage::OnGearBooster);
    }
};

// Five-minute gears of rate 5.
constexpr std::string_view kGearFive = "403020003";

}  // namespace

TEST_F(GearPopupTest, GearsUsedTogetherExtendTheirBoostOnceAndLeaveTheList) {
    Gear(kGearFive).count = 3;
    Play("tap Token\n wait 0.6\n tap UIGearInventory\n wait 0.6");
    // The count stays between one and what is held.
    Play("tap ButtonLess\n expect-text useCountTxt 1\n expect-text countTxt 1/3");
    // Four taps from a count of 1 would make 5; with three gears held it stops at 3.
    Play("repeat 4 tap ButtonMore\n expect-text useCountTxt 3\n tap ButtonUse\n wait 0.6");
    EXPECT_EQ(Gear(kGearFive).count, 0);
    // Three gears of five minutes make 900 seconds. The margin of 2 covers the time the script
    // spends after the tap.
    EXPECT_NEAR(GearBoosterDataExtensions::GetBoosterTime(Booster(5)), 15 * 60, 2);
    Play("expect-hidden UIGearCheckPopup\n expect-text UIGearSuccess/rateTxt x5\n tap UIGearSuccess/Button\n wait 0.6");
    Play("expect-hidden UIGearInventory\n expect-text currentRateTxt x5");
}

TEST_F(GearPopupTest, TheEndlessGearStandsBeforeTheBoostsThatHaveEnded) {
    RunFor(5, 600);
    RunFor(10, -1);
    User().unlimitGear = true;
    Play("tap Token\n wait 0.6");
    Play("expect-text GearCard[1]/rateTxt x5\n expect-text GearCard[2]/timeTxt Forever");
    // The boost of 10 has ended, so it neither stands third nor counts: the rate is 5 from the
    // running boost and 2 from the endless gear.
    Play("expect-text GearCard[3]/rateTxt x200\n expect-text currentRateTxt x7");
}

TEST_F(GearPopupTest, AnOpenPopupLetsTheTokenDropTheRateWhenABoostEnds) {
    RunFor(20, 3);
    Play("tap Token\n wait 0.6\n expect-text currentRateTxt x20");
    EXPECT_EQ(GearBoosterDataExtensions::GetGearRate(User()), 20);
    // With the 0.6 seconds already waited, this passes the end of the three-second boost while the
    // popup stays open. With nothing running the rate is 0, not 1.
    Play("wait 3");
    EXPECT_EQ(GearBoosterDataExtensions::GetGearRate(User()), 0);
    Play("expect-text currentTimeTxt \"None running\"\n expect-hidden currentRateTxt");

    // This boost outlasts the script, so the timer can be gone only because closing the popup
    // removed it.
    RunFor(20, 60);
    Play("key escape\n wait 0.6\n tap Token\n wait 0.6\n key escape\n wait 0.6");
    EXPECT_FALSE(TimerManager::Instance()->IsTimer("GearPopupBooster"));
}

TEST_F(GearPopupTest, TheRunningListShowsOnlyWhatRuns) {
    RunFor(2, 120);
    RunFor(50, 30);
    Play("tap Token\n wait 0.6\n tap ButtonActive\n wait 0.6");
    // The lines go by rate and not by time left: x2 comes first although x50 ends sooner.
    Play("expect-text ActiveLine[1]/titleTxt \"Gold x2\"\n expect-text ActiveLine[2]/titleTxt \"Gold x50\"");
    Play("expect-hidden ActiveLine[3]");
}

TEST_F(GearPopupTest, TheShopButtonWaitsForTheShopAndThenOpensItAtItsGears) {
    Play("tap Token\n wait 0.6\n expect-hidden shopObj\n key escape\n wait 0.4");
    // The shop button is looked for only after a relaunch at the new level.
    Play("console UserLevel 20\n wait 5.5\n relaunch\n start\n wait 0.5\n tap Token\n wait 0.6\n tap shopObj\n wait 1");
    EXPECT_EQ(State().CurrentGameState, eGameState::Shop);
    Play("expect-hidden UIGearPopup\n expect-visible GearFrame/DayCountdown");
}
