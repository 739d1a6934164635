/*
 * Checks how relics gain levels from pieces, how the star strengthens the others, and how browsing
 * moves between owned ones. The five rows are loaded before Start, and the tests then change
 * levels and counts on the user's own records.
 */
#include "data/DataTest.h"
#include "data/state/relic/RelicData.h"

namespace {

using namespace GameData_Relic_Extensions;

class RelicTest : public DataTest {
protected:
    void SetUp() override {
        Rows("Relic",
             "Key|num|relicType|effectType|effUnitType|effValue|effMax|maxLv|upCostRelic|upCostRelicIncrease|"
             "upCostRelicMax|"
             "upCostRune|upCostRuneIncrease|upCostRuneMax\n"
             "might|1|25|502|2|2|0|6|3|2|10|100|50|220\n"
             "stage|2|26|501|1|1.5|0|0|5|0|5|0|0|0\n"
             "waves|3|27|504|3|0.125|0.5|0|1|0|1|0|0|0\n"
             "duel|4|28|506|4|0.25|0|0|1|0|1|0|0|0\n"
             "star|8|32|508|1|1.5|0|0|1|0|1|0|0|0");
        Start();
    }
};

TEST_F(RelicTest, TheFirstPiecesGiveTheFirstLevelAndLaterOnesCostMore) {
    RelicData& might = *Game().GetRelic(eRewardType::Relic1);
    Add(might, 2);
    // The price is 3 + 2 * (level - 1), so at level 0 it is 1, leaving one of two pieces.
    EXPECT_EQ(std::pair(might.level, might.count), std::pair(1, 1));
    EXPECT_FALSE(IsLevelUp(might));

    Add(might, 99);
    std::vector<std::pair<int, int>> prices;
    while (IsLevelUp(might)) {
        prices.emplace_back(GetRelicPrice(might), GetRunePrice(might));
        AddLevel(might);
    }
    // The fourth rune price would be 250 and the fifth relic price 11, but both stop at their
    // maximum. The loop ends at level 6 with 66 pieces left, so the level limit ends it.
    EXPECT_EQ(prices, (std::vector<std::pair<int, int>>{{3, 100}, {5, 150}, {7, 200}, {9, 220}, {10, 220}}));
    EXPECT_EQ(might.count, 100 - 34);

    RelicData& stage = *Game().GetRelic(2);
    Add(stage, 1);
    // The first piece grants the level even though it costs 5, and the rest is owed.
    EXPECT_EQ(std::pair(stage.level, stage.count), std::pair(1, -4));
}

TEST_F(RelicTest, TheStarRaisesEveryOtherRelicByWholeLevels) {
    const auto texts = [] {
        std::vector<std::string> all;
        for (const auto& relic : User().relicDataList) all.push_back(GetEffectValueText(*relic, 1));
        return all;
    };
    EXPECT_THAT(texts(), testing::ElementsAre("X2", "+1", "12.5%", "+25%", "+1.5"));

    ASSERT_TRUE(IsSuper(*Game().GetRelicStar()));
    Game().GetRelicStar()->level = 3;
    // The star gives 1.5 * 3 = 4.5, cut to 4 levels. Shown at level 1, might becomes 2^5 = 32,
    // stage 7.5 cut to 7, and waves 62.5% held at its maximum of 50%. The star does not raise
    // itself.
    EXPECT_THAT(texts(), testing::ElementsAre("X32", "+7", "50%", "+125%", "+1.5"));
    // Might is at level 0 here, so only the star's four levels count: 2^4 = 16.
    EXPECT_EQ(Game().GetRelicEffectValue(eRelicEffectType::BattleAtkHPIncrease), 16) << "owned or not";
}

TEST_F(RelicTest, BrowsingSkipsRelicsThatAreNotOwned) {
    RelicData& stage = *Game().GetRelic("stage");
    Add(stage, 1);
    Add(*Game().GetRelic("duel"), 1);
    EXPECT_EQ(GetNextRelicData(stage)->Key, "duel");
    Add(*Game().GetRelicStar(), 1);
    // Going back from stage passes might, which is not owned, and wraps round to the end of the
    // list.
    EXPECT_EQ(GetPrevRelicData(stage)->Key, "star");
}

}  // namespace
