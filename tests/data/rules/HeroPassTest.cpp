/*
 * Checks that the hero pass, the colosseum score and the claimed rewards last for one season and
 * are cleared together when the next month begins. SetUp gives all three a value that a reset
 * would change, and the tests then move the clock and read them back through Progress.
 */
#include "data/DataTest.h"
#include "data/state/pass/PassData.h"

namespace {

class HeroPassTest : public DataTest {
protected:
    void SetUp() override {
        Rows("Pass",
             "Key|PassLv|PassReward|PassRewardCount|FreeReward|FreeRewardCount\n"
             "p1|1|3|2|1|10");
        Define("PVP_SEASON_START", 202411);
        Start();
        User().HeroPass = true;
        User().pvpTotalScore = 40;
        User().passDataList.at(0)->SetRewardGet(PASS_TYPE::HERO_PASS, true);
    }

    static auto Progress() {
        return std::tuple(User().HeroPass, User().pvpTotalScore,
                          User().passDataList.at(0)->GetRewardGet(PASS_TYPE::HERO_PASS));
    }
};

TEST_F(HeroPassTest, ThePassLastsToTheEndOfTheMonth) {
    // The season is counted in months from PVP_SEASON_START.
    EXPECT_EQ(Game().PassSeason, 15);
    Rows("Pass",
         "Key|PassLv|FreeRewardCount\n"
         "p2|2|20");
    // 26 days later it is still the same month. The new row joins the list behind p1, whose
    // claimed reward is kept.
    Restart(26 * kDay);
    EXPECT_EQ(Progress(), std::tuple(true, 40, true));
    EXPECT_FALSE(User().passDataList[0]->GetRewardGet(PASS_TYPE::FREE));
    EXPECT_EQ(User().passDataList.at(1)->GetRewardCount(PASS_TYPE::FREE), 20);

    // The 27th day begins a new month, and CheckSeason lets a running game notice it without a
    // restart.
    Pass(kDay);
    Game().CheckSeason();
    EXPECT_EQ(User().PassSeason, 16);
    EXPECT_EQ(Progress(), std::tuple(false, 0, false));
}

TEST_F(HeroPassTest, AClockSetBackIntoLastMonthDoesNotEndTheSeason) {
    // Ten days back is in the month before. Neither that launch nor the return to the right date
    // may count as a new season.
    Restart(-10 * kDay);
    EXPECT_EQ(Progress(), std::tuple(true, 40, true));
    Restart(10 * kDay);
    EXPECT_EQ(Progress(), std::tuple(true, 40, true));
}

}  // namespace
