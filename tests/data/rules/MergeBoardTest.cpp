/*
 * Checks the merge board: how its cells grow, where stones lie, what a start does with a save the
 * tables no longer fit, and how new stones and the automaton depend on levels. The fixture fills
 * tables and limits in its constructor, since Start comes later in each test. Slots and stones
 * live in two separate lists of the user, tied together only by cell position.
 */
#include "data/DataTest.h"
#include "data/state/merge/MergeData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/user/UserExtensions.h"

namespace {

class MergeBoardTest : public DataTest {
protected:
    MergeBoardTest() {
        Rows("Merge",
             "Key|step\n"
             "a|1\n"
             "b|2\n"
             "c|3");
        DefineName("FIRST_MERGE_KEY", "a");
        Define("MERGE_SLOT_DEFAULT", 4);
        Define("MERGE_SLOT_MAX", 20);
    }

    // Writes straight into the list and checks neither key nor cell, which lets a test place
    // stones that no table row allows.
    static void Put(std::string_view key, Vec2Int cell) {
        User().mergeItemList.emplace_back(std::make_shared<MergeItemData>(key))->cellPosition = cell;
    }
};

TEST_F(MergeBoardTest, TheBoardGrowsToTwentyCellsAndRemembersItsExtentBefore) {
    Start();
    EXPECT_TRUE(Game().IsEqualsMergeCellSize());
    EXPECT_FALSE(User().mergeSlotList.back()->isNew);

    Game().SetMergeSlotData(99);
    Game().AddMergeSlotData();
    EXPECT_EQ(User().mergeSlotList.size(), 20u);
    EXPECT_EQ(Game().RangeWidth(), (SerializeRengeInt{0, 4}));
    EXPECT_EQ(Game().RangeHeight(), (SerializeRengeInt{-1, 5}));
    // Four cells form a 2 by 2 square, twenty a 4 by 5 one. Ranges hold a start and a length, so
    // {-1, 5} means rows -1 to 3. The extra call on the full board must not overwrite the extent
    // remembered from before.
    EXPECT_EQ(Game().PrevRangeHeight, (SerializeRengeInt{0, 2}));
    EXPECT_FALSE(Game().IsEqualsMergeCellSize());

    for (int x = 0; x < 4; ++x) {
        for (int y = -1; y < 4; ++y) Game().GetMergeSlotData({x, y});
    }
    EXPECT_EQ(User().mergeSlotList.size(), 20u) << "every cell is a slot already";
    // Looking up a missing cell creates its slot, even past the limit of twenty.
    EXPECT_TRUE(Game().GetMergeSlotData({7, 7})->isNew);
    EXPECT_EQ(User().mergeSlotList.size(), 21u);
}

TEST_F(MergeBoardTest, StonesTakeSlotsAndAreCountedByKey) {
    Start();
    Put("a", {0, 0});
    Put("b", {0, 1});
    Put("a", {1, 1});
    // Three of the four cells are taken, so the random choice has one possible answer.
    EXPECT_EQ(Game().GetRandomEmptySlotData()->cellPosition, SerializeVector2Int(1, 0));
    EXPECT_THAT(GameData_MergeItem_Extensions::GetRewardList(User().mergeItemList),
                testing::ElementsAre(testing::FieldsAre("b", 1), testing::FieldsAre("a", 2)));
    Put("c", {1, 0});
    EXPECT_EQ(Game().GetRandomEmptySlotData(), nullptr);
}

TEST_F(MergeBoardTest, AStartRepairsStonesAndSlotsThatTheTablesNoLongerAllow) {
    Start();
    Game().SetMergeSlotData(6);
    Put("gone", {0, 0});
    Put("gone", {0, 1});
    Put("", {1, 0});
    Put("b", {2, 1});
    // Lowers the limit beneath a saved board of six slots; the restart then has to bring both
    // lists back within it.
    Define("MERGE_SLOT_MAX", 4);
    Restart();
    ASSERT_EQ(User().mergeItemList.size(), 1u);
    EXPECT_EQ(Game().GetMergeItemData({1, 0})->Key, "c");
    EXPECT_EQ(User().mergeSlotList.size(), 4u);
    EXPECT_EQ(Game().RangeWidth().langth, 2);
}

TEST_F(MergeBoardTest, TheStoneTrainingMixesTwoSteps) {
    Rows("Training",
         "Key|effectValue|effectIncreaseLv|effectIncreaseRate\n"
         "Stone_350020004|0.25|100|1");
    Start();
    EXPECT_EQ(Game().GetCreateMergeKey(0), "a");

    User().trainingDataStone->level = 5;
    GameData_TrainingStoneData_Extensions::UpdateEffectStoneValue(*User().trainingDataStone);
    std::map<std::string, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[Game().GetCreateMergeKey(0)];
    // Five levels of 0.25 make 1.25: one whole step above a, and a quarter chance of one more.
    // That gives b about 750 times, with c as the rest.
    EXPECT_NEAR(counts["b"], 750, 50);
    EXPECT_EQ(counts["b"] + counts["c"], 1000);
    EXPECT_EQ(Game().GetCreateMergeKey(3), "c");
    // A step without a row falls back to the first key.
    EXPECT_EQ(Game().GetCreateMergeKey(9), "a");
}

TEST_F(MergeBoardTest, AutomatonsGetFasterAndDearerUpToTheirLimits) {
    Define("AUTO_TIME_DEFAULT", 10);
    Define("AUTO_TIME_DECREASE", 1.25f);
    Define("AUTO_GEM_DEFAULT", 10);
    Define("AUTO_GEM_INCREASE", 20);
    Define("AUTO_GEM_MAX", 60);
    Define("AUTO_MAXLV", 5);
    Define("SUPERAUTOMERGE_INTERVAL", 0.5f);
    Define("SUPERAUTOMERGE_DURATION", kMinute);
    Start();
    using namespace GameData_AutoMergeData_Extensions;
    AutoMergeData& automaton = *User().autoMergeData;
    automaton.level = 3;
    // Each level after the first divides the time by 1.25, so level 3 takes 10 / 1.25^2 = 6.4,
    // while the price adds 20 twice to reach 50.
    EXPECT_FLOAT_EQ(GetDuration(automaton), 6.4f);
    EXPECT_FLOAT_EQ(GetNextLevelDuration(automaton), 5.12f);
    EXPECT_EQ(GetUpgradePrice(automaton), 50);
    EXPECT_FALSE(IsMaxLevel(automaton));
    GameData_User_Extensions::AddSuperMergeTime(User());
    EXPECT_EQ(GetDuration(automaton), 0.5f);

    automaton.level = 8;
    // The question also writes: level 8 is cut to 5 here, and the price that follows uses it. 10 +
    // 4 * 20 would be 90, so the limit of 60 applies.
    EXPECT_TRUE(IsMaxLevel(automaton));
    EXPECT_EQ(automaton.level, 5);
    EXPECT_EQ(GetUpgradePrice(automaton), 60);
}

}  // namespace
