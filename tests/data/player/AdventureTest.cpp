/*
 * Checks the milestone map: where the marker stands, which milestones are open, how many worlds
 * are listed, and what a claim pays. The three rows in the fixture stand for three outcomes of a
 * claim: paid out, only shown, and taught as a skill. The constructor fills the tables before
 * Start, and the claim tests then change the user's data through the live milestone records.
 */
#include "data/DataTest.h"
#include "data/state/skill/SkillData.h"
#include "data/state/world/AdventureMilestones.h"
#include "data/state/world/StageData.h"

namespace {

using namespace AdventureMilestones;

class AdventureTest : public DataTest {
protected:
    AdventureTest() {
        Rows("AdventureItem",
             "Key|worldMapNum|stage|adventureRewardType|rewardCount|operatorText|iconName\n"
             "gems|1|10|1|50|x|ui_170\n"
             "medals|1|20|5|3|x|ui_170\n"
             "book|2|200|4|1|x|ui_170");
        Rows("Skill", "Key|unlockWorld\nstart|0\nghost|2");
        Start();
    }

    // Hands out the user's own record, so flags set by a claim stay visible to the next call. An
    // unknown key throws and fails the test.
    static AdventureItemData& Milestone(std::string_view key) {
        for (const auto& milestone : User().adventureItemDataList) {
            if (milestone->Key == key) return *milestone;
        }
        throw std::runtime_error("no milestone");
    }
};

TEST_F(AdventureTest, TheMarkerStandsAtItsStageAndAtThePathsEndOnAWorldsLastStage) {
    struct Case {
        int stage, world, step;
    };
    // The last stage of every world stands at the end, not only in the first.
    for (const Case& c : {Case{1, 1, 1}, Case{99, 1, 99}, Case{100, 1, 100}, Case{150, 2, 50}, Case{200, 2, 100},
                          Case{500, 5, 100}, Case{523, 6, 100}}) {
        // Stage 150 in world 2 stands at 50, while 200 stands at 100 and not at 0. Stage 523 in
        // world 6 is beyond the 5 passed in and is held at 100.
        EXPECT_EQ(MarkerStep(c.stage, c.world, 5), c.step) << "stage " << c.stage;
    }
}

TEST_F(AdventureTest, MilestonesOpenPastTheirStageAndPagesListTheNextWorld) {
    EXPECT_FALSE(IsReached(30, 30));
    EXPECT_TRUE(IsReached(31, 30));
    EXPECT_TRUE(IsBoss(200));
    EXPECT_FALSE(IsBoss(150));
    // The count is the first argument plus 2, held at the second: 2 gives 4, but 4 gives 5.
    EXPECT_EQ(ListedWorldCount(0, 5), 2);
    EXPECT_EQ(ListedWorldCount(2, 5), 4);
    EXPECT_EQ(ListedWorldCount(4, 5), 5);
    EXPECT_EQ(ListedWorldCount(9, 5), 5);
}

TEST_F(AdventureTest, AClaimPaysTheKindsTheMapGrantsAndOnlyShowsTheOthers) {
    const int jewels = User().jewel;
    const Claim gems = ClaimMilestone(Milestone("gems"));
    EXPECT_EQ(gems.kind, Claim::Kind::Granted);
    EXPECT_EQ(User().jewel, jewels + 50);
    EXPECT_TRUE(Milestone("gems").isReward);
    EXPECT_EQ(ClaimMilestone(Milestone("gems")).kind, Claim::Kind::Nothing);
    EXPECT_EQ(User().jewel, jewels + 50);

    const uint64_t medals = User().medal;
    const Claim shown = ClaimMilestone(Milestone("medals"));
    EXPECT_EQ(shown.kind, Claim::Kind::ShownOnly);
    EXPECT_EQ(shown.reward, (RewardData{eRewardType::Medal, 3}));
    EXPECT_EQ(User().medal, medals);
    EXPECT_TRUE(Milestone("medals").isReward);

    // A milestone whose key has no table row pays nothing, yet is still marked as taken.
    AdventureItemData orphan;
    orphan.Key = "gone";
    EXPECT_EQ(ClaimMilestone(orphan).kind, Claim::Kind::Nothing);
    EXPECT_TRUE(orphan.isReward);
}

TEST_F(AdventureTest, ASkillBookTeachesItsWorldsSkillOrRaisesTheOneOwned) {
    const int draws = User().skillDrawCount;
    const Claim first = ClaimMilestone(Milestone("book"));
    ASSERT_EQ(first.kind, Claim::Kind::SkillBook);
    EXPECT_EQ(first.skill->Key, "ghost");
    EXPECT_EQ(first.skillBefore, nullptr);
    ASSERT_NE(Game().GetSkillData("ghost"), nullptr);
    EXPECT_EQ(Game().GetSkillData("ghost")->level, 1);

    // Clearing the flag lets the same book be claimed twice.
    Milestone("book").isReward = false;
    const Claim second = ClaimMilestone(Milestone("book"));
    ASSERT_NE(second.skillBefore, nullptr);
    // The earlier skill must be a separate copy, since the owned one is already at level 2.
    EXPECT_EQ(second.skillBefore->level, 1);
    EXPECT_EQ(Game().GetSkillData("ghost")->level, 2);
    EXPECT_EQ(User().skillDrawCount, draws + 2);
}

}  // namespace
