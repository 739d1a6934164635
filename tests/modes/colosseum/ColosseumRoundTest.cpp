/*
 * Checks the round's arithmetic by direct calls, with no game started: the gap left once both
 * sides have walked in, and the life each side keeps after the time-over drain.
 */
#include <gtest/gtest.h>

#include "modes/colosseum/rules/ColosseumRound.h"

namespace {

TEST(ColosseumRoundTest, EachPairStopsAtTheShorterReach) {
    for (const auto& [mine, enemy] : {std::pair{1.0f, 3.0f}, {3.0f, 1.0f}, {2.0f, 2.0f}, {0.5f, 6.0f}}) {
        const float walked = ColosseumRound::WalkDistance(mine, enemy) + ColosseumRound::WalkDistance(enemy, mine);
        // What remains of the gap is the shorter reach: for reaches 1 and 3 the two walks add up
        // to kDropGap - 1.
        EXPECT_FLOAT_EQ(ColosseumRound::kDropGap - walked, std::min(mine, enemy)) << mine << " " << enemy;
        EXPECT_GE(ColosseumRound::WalkDistance(std::min(mine, enemy), std::max(mine, enemy)),
                  ColosseumRound::WalkDistance(std::max(mine, enemy), std::min(mine, enemy)));
    }
}

TEST(ColosseumRoundTest, TimeOverFellsTheWeakerShareAndLeavesTheOtherTheDifference) {
    struct Case {
        int mineHp, mineMax, enemyHp, enemyMax;
        int mineLeft, enemyLeft;
    };
    // Shares of 50% and 80% cost both sides 50% of their own maximum: 500 - 500 = 0 and 1600 -
    // 1000 = 600. Equal shares, as in the last case, fell both.
    for (const Case& c :
         {Case{500, 1000, 1600, 2000, 0, 600}, Case{900, 1000, 200, 400, 400, 0}, Case{300, 600, 100, 200, 0, 0}}) {
        const auto drain = ColosseumRound::TimeOverDrain(Infinite(c.mineHp), Infinite(c.mineMax), Infinite(c.enemyHp),
                                                         Infinite(c.enemyMax));
        Infinite mine(c.mineHp), enemy(c.enemyHp);
        for (int frame = 0; frame < ColosseumRound::kDrainFrames; ++frame) {
            mine -= drain[0];
            enemy -= drain[1];
        }
        EXPECT_EQ(mine, Infinite(c.mineLeft)) << c.mineHp;
        EXPECT_EQ(enemy, Infinite(c.enemyLeft)) << c.enemyHp;
    }
}

}  // namespace
