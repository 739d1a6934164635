/*
 * Checks the bonuses of skins and skin sets, and the count shown for the collection. SetUp writes
 * two tables and starts the game, Gain hands skins out as rewards, and the tests read the effects
 * that Game adds up from them.
 */
#include "data/DataTest.h"
#include "data/state/skin/SkinData.h"

namespace {

using enum eSkinSetEffectType;

// The third set contains "plain", a skin the player has from the start. Its values of 9 would
// stand out in every sum if the set were not dropped.
class SkinTest : public DataTest {
protected:
    void SetUp() override {
        Rows("SkinItem",
             "Key|skinType|gainType|elemental|goldRate\n"
             "11|1|2|0|0.5\n"
             "12|2|2|0|0\n"
             "13|2|2|3|0\n"
             "21|1|4|3|0\n"
             "22|2|4|3|0\n"
             "23|2|4|1|0\n"
             "plain|2|0|0|0");
        Rows("SkinItemSet",
             "Key|costumeKey|helmetKey|weaponKey|setEffectType2|setEffectValue2|setEffectType3|setEffectValue3\n"
             "first|11|12|13|1|0.1|107|0.05\n"
             "second|21|22|23|1|0.1|5|0.05\n"
             "withDefault|11|12|plain|1|9|1|9");
        Start();
    }

    static void Gain(std::initializer_list<int> skins) {
        // Keys ending in 1 are the costumes of the table above, and the others go in as items, so
        // a new row has to follow this pattern.
        for (const int skin : skins)
            Game().AddReward({skin % 10 == 1 ? eRewardType::SkinCostume : eRewardType::SkinItem, skin});
    }
};

TEST_F(SkinTest, SetsGiveTheirEffectsAtTwoAndAtThreePieces) {
    EXPECT_EQ(Game().SkinSetDataList.size(), 2u);
    EXPECT_TRUE(Game().SkinDefaultItemDataList.at(0)->isGain);

    Gain({11});
    EXPECT_EQ(Game().GetSkinEffectValue(GoldRate), 1.5f);
    // Attack is a factor and starts at 1, while the critical bonus below is a sum and starts at 0.
    EXPECT_EQ(Game().GetSkinEffectValue(AllATK), 1);

    Gain({12, 22, 23});
    // Each set now has two pieces and gives 0.1, and the sets multiply: 1.1 times 1.1 is 1.21.
    EXPECT_FLOAT_EQ(Game().GetSkinEffectValue(AllATK), 1.21f);
    EXPECT_EQ(Game().GetSkinEffectValue(AllCritical), 0);
    EXPECT_EQ(Game().GetSkinEffectSkillMpCost(30), 30);

    Gain({13, 21});
    // After the restart the effects are worked out again from the save. The attack bonus must not
    // grow with the third piece or be counted twice.
    Restart();
    EXPECT_FLOAT_EQ(Game().GetSkinEffectValue(AllATK), 1.21f);
    EXPECT_EQ(Game().GetSkinEffectValue(AllCritical), 0.05f);
    // 30 less 5 percent is 28.5, and the fraction is dropped.
    EXPECT_EQ(Game().GetSkinEffectSkillMpCost(30), 28);
}

TEST_F(SkinTest, TheCollectionCountLeavesOutPlainCostumes) {
    Gain({11, 12, 13, 21});
    int all = 0, fire = 0;
    Game().CalcSkinCount(eSkinElemental::Fire, all, fire);
    // Skin 11 is a costume without an element and is left out. Skin 12 has no element either but
    // counts, because it is not a costume.
    EXPECT_EQ(all, 3);
    EXPECT_EQ(fire, 2);
}

}  // namespace
