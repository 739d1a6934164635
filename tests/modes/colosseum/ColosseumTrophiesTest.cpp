/*
 * Follows trophies from a settled match to the rating. Settle turns a win or a defeat into a
 * signed amount in pvpTotalScoreAdd and updates the streak, Roll carries that amount over in
 * steps, and FinishRoll records and reports a new best. The fixture comes from the shared header,
 * and the prizes and limits are read from the game's tables, so the expectations move with them.
 */
#include "TableKeys/Define.h"
#include "data/state/UserData.h"
#include "flow/Journal.h"
#include "modes/colosseum/ColosseumRulesTest.h"
#include "modes/colosseum/rules/ColosseumTrophies.h"

using namespace TableKeys;

namespace {

TEST_F(ColosseumRulesTest, AVictoryPaysItsBaseTheStreakAndTheStreakItEnds) {
    const int win = Define(Define_PVP_TROPHY_WIN);
    const int perWin = Define(Define_PVP_TROPHY_STRAIGHTWIN);
    const int streakCap = Define(Define_PVP_TROPHY_STRAIGHTWINMAX) - win;
    struct Case {
        int winsBefore, opponentWins, streak, block;
    };
    for (const Case& c :
         {Case{0, 1, 0, 0}, Case{1, 2, perWin, 3}, Case{2, 5, 2 * perWin, 6}, Case{40, 10, streakCap, 15}}) {
        // Wins, losses and the opponent's wins are all inputs here; the losses start at 3 to show
        // that a victory clears them.
        User().pvpWins = c.winsBefore;
        User().pvpLoses = 3;
        User().pvpAIWins = c.opponentWins;
        const ColosseumSettlement settled = ColosseumTrophies::Settle(User(), true);
        EXPECT_EQ(settled.base, win);
        EXPECT_EQ(settled.streak, c.streak) << c.winsBefore;
        EXPECT_EQ(settled.block, c.block) << c.opponentWins;
        EXPECT_EQ(User().pvpTotalScoreAdd, win + c.streak + c.block);
        EXPECT_EQ(User().pvpWins, c.winsBefore + 1);
        EXPECT_EQ(User().pvpLoses, 0);
    }
}

TEST_F(ColosseumRulesTest, ADefeatCostsMoreTheLongerTheStreakItEnds) {
    const auto& range = DataManager::GetDefineValueList(Define_PVP_TROPHY_LOSE);
    const int perWin = Define(Define_PVP_TROPHY_STRAIGHTLOSE);
    for (const int winsBefore : {0, 1, 2, 6}) {
        for (int draw = 0; draw < 20; ++draw) {
            User().pvpWins = winsBefore;
            const int lost = ColosseumTrophies::Settle(User(), false).lost;
            // The extra charge begins with the second win of the broken streak, so 6 wins add
            // perWin five times.
            const int extra = winsBefore >= 2 ? perWin * (winsBefore - 1) : 0;
            EXPECT_GE(lost - extra, static_cast<int>(range[0]));
            EXPECT_LT(lost - extra, static_cast<int>(range[1]));
            EXPECT_EQ(User().pvpTotalScoreAdd, -lost);
            EXPECT_EQ(User().pvpWins, 0);
        }
    }
}

TEST_F(ColosseumRulesTest, ASettledMatchOutlivesAKillJustAfterIt) {
    User().pvpWins = 2;
    User().pvpTotalWins = 7;
    // Settle has to save by itself, as the game is killed directly afterwards.
    ColosseumTrophies::Settle(User(), true);
    const int pending = User().pvpTotalScoreAdd;
    Play("kill\n start");
    EXPECT_EQ(User().pvpWins, 3);
    EXPECT_EQ(User().pvpTotalWins, 8);
    EXPECT_EQ(User().pvpTotalScoreAdd, pending);
}

TEST_F(ColosseumRulesTest, TrophiesRollInByAThirtiethAndOutOneAFrame) {
    User().pvpScore = User().pvpTotalScore = 0;
    User().pvpTotalScoreAdd = 100;
    const int step = ColosseumTrophies::RollStep(User());
    // 100 / 30 is not whole, and the step goes up to 4, so the roll ends after 25 frames.
    EXPECT_EQ(step, 4);
    int frames = 0;
    while (User().pvpTotalScoreAdd != 0) ColosseumTrophies::Roll(User(), step), ++frames;
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(User().pvpScore, 100);
    EXPECT_EQ(User().pvpTotalScore, 100);

    // Here the loss outlasts the rating: after 5 frames the rating stays at 0 while the pending
    // amount still runs from -7 to 0.
    User().pvpScore = 5;
    User().pvpTotalScoreAdd = -12;
    frames = 0;
    while (User().pvpTotalScoreAdd != 0) ColosseumTrophies::Roll(User(), 1), ++frames;
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(User().pvpScore, 0) << "the rating never falls below 0";
    EXPECT_EQ(User().pvpTotalScore, 100) << "a defeat never lowers the season";

    // The maximum holds back the rating only; the season total takes the full 30.
    User().pvpScore = Define(Define_PVP_MAXPOINT) - 1;
    User().pvpTotalScoreAdd = 30;
    ColosseumTrophies::Roll(User(), 30);
    EXPECT_EQ(User().pvpScore, Define(Define_PVP_MAXPOINT));
    EXPECT_EQ(User().pvpTotalScore, 130);
}

TEST_F(ColosseumRulesTest, RollingPastAPassLevelSaysSo) {
    const int perLevel = Define(Define_HERO_PASS_EXP);
    // Two points short, so the second roll of 1 reaches the level and is the only one of the three
    // to return true.
    User().pvpTotalScore = perLevel - 2;
    User().pvpTotalScoreAdd = 10;
    EXPECT_FALSE(ColosseumTrophies::Roll(User(), 1));
    EXPECT_TRUE(ColosseumTrophies::Roll(User(), 1));
    EXPECT_FALSE(ColosseumTrophies::Roll(User(), 1));
}

TEST_F(ColosseumRulesTest, TheBestRatingIsReportedOnANewHundredOnly) {
    const auto reports = [] { return SentNames("PvP_User_MaxRating").size(); };
    User().pvpMaxScore = 1295;
    User().pvpScore = 1310;
    ColosseumTrophies::FinishRoll(User());
    EXPECT_EQ(User().pvpMaxScore, 1310);
    ASSERT_EQ(reports(), 1u);
    // The rating of 1310 is reported as the hundred it passed.
    EXPECT_THAT(SentEvents().back().parameters, testing::Contains(LogParameter("PvPMaxRating", "1300")));

    User().pvpScore = 1350;
    ColosseumTrophies::FinishRoll(User());
    EXPECT_EQ(User().pvpMaxScore, 1350);
    EXPECT_EQ(reports(), 1u);

    // A lower rating leaves the best one as it was.
    User().pvpScore = 900;
    ColosseumTrophies::FinishRoll(User());
    EXPECT_EQ(User().pvpMaxScore, 1350);
}

}  // namespace
