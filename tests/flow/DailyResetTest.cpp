/*
 * Moves the game's clock with console commands and checks what a new day does to the daily
 * counters, flags, tickets and the retention event. Some tests let the running game notice
 * midnight by itself, others call GameManager::CheckRemainDay after a jump of whole days. In both,
 * the day's allowances are first used up, so that a reset shows as a change.
 */
#include "Journal.h"
#include "app/GameTest.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/GameManager.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;

namespace {

class DailyResetTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    // Pointers into the live user data let one list serve for both writing and checking. A new
    // daily counter belongs here to be covered by these tests. The boss challenge list must not be
    // empty.
    static std::vector<int*> Counters() {
        UserData& user = User();
        return {&user.rvRewardCount,
                &user.vacationTravelCount,
                &user.raidTicket1PurchaseCount,
                &user.raidTicket2PurchaseCount,
                &user.diceCount,
                &user.diceNumber,
                &user.pvpADTicket,
                &user.adBoosterCount,
                &user.boosterCount,
                &user.VacaationPackageFreeCount,
                &user.bossChallengeTicketAdsCount,
                &user.bossChallengeTicketBuyCount,
                &user.relicDailyRefreshCount,
                &user.bossChallengeList.front()->enterCount};
    }

    // Any value but zero would do, as a reset is recognised by the zero it leaves.
    static void UseUpTheDay() {
        for (int* counter : Counters()) *counter = 2;
        User().isShowBooster = User().todayLeaguePack = true;
    }

    void CheckAfterDays(int days) {
        Play("console AddTimeDay " + std::to_string(days));
        GameManager::Instance()->CheckRemainDay();
    }
};

TEST_F(DailyResetTest, EachMidnightResetsOnce) {
    // The run starts at nine in the morning, and each round ends at nine again.
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        UseUpTheDay();
        // Nine o'clock plus 14 hours is 23:00, still the same day; one hour more is midnight, and
        // the last nine lead back to nine in the morning. The counters filled again after midnight
        // must survive that last stretch.
        Play("console AddTimeHour 14\n wait 0.5");
        EXPECT_THAT(Counters(), Each(Pointee(2)));
        Play("console AddTimeHour 1\n wait 0.5");
        EXPECT_THAT(Counters(), Each(Pointee(0)));
        EXPECT_FALSE(User().isShowBooster || User().todayLeaguePack);
        UseUpTheDay();
        Play("console AddTimeHour 9\n wait 0.5");
        EXPECT_THAT(Counters(), Each(Pointee(2)));
    }
    EXPECT_THAT(SentNames("Retention"),
                ElementsAre("Retention_Return_Day_00", "Retention_Return_Day_01", "Retention_Return_Day_02"));
}

TEST_F(DailyResetTest, SeveralDaysAreOneResetThatFillsTicketsButTakesNone) {
    // Two tickets above the maximum show that the refill never lowers a stock, while the empty one
    // beside it is filled up.
    const int surplus = GameData_User_Extensions::GetMaxRaidTicket(User()) + 2;
    User().raidTicket = surplus;
    User().pvpTicket = 0;
    CheckAfterDays(3);
    EXPECT_EQ(User().remainDay, 3);
    EXPECT_EQ(User().raidTicket, surplus);
    EXPECT_EQ(User().pvpTicket, GameData_User_Extensions::GetMaxPvPTicket(User()));
    // Three days passed at once are reported once, as day 00, although remainDay ends at 3.
    EXPECT_THAT(SentNames("Retention"), ElementsAre("Retention_Return_Day_00"));
}

TEST_F(DailyResetTest, AClockSetBackResetsNothingAndOldPlayersAreNotReported) {
    // The save already stands at day 40, so 40 days on from the start is no new day and the
    // counters keep their 2. One day more passes it and resets them.
    User().remainDay = 40;
    UseUpTheDay();
    CheckAfterDays(40);
    EXPECT_THAT(Counters(), Each(Pointee(2)));
    CheckAfterDays(1);
    EXPECT_THAT(Counters(), Each(Pointee(0)));
    EXPECT_THAT(SentNames("Retention"), IsEmpty());
}

}  // namespace
