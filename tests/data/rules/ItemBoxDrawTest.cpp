/*
 * Takes equipment boxes through their three steps: picking items, rolling a grade for each pick,
 * and saving the rolls into the item records. A sword line and then a bow line are bought before
 * each test, and that order decides which weapon the first high draw must give. The steps share
 * the user record, where highItemDrawCount tells whether a high draw is among the first.
 */
#include "FactoryFixture.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ItemBoxDraw.h"
#include "engine/base/Random.h"

namespace {

using namespace ItemBoxDraw;

class ItemBoxDrawTest : public FactoryFixture {
protected:
    void SetUp() override {
        // A grade is worth 10 to the power of one less.
        Define("ITEM_PROMOTION_PRICE_RATE", 10);
        Start();
        Buy("sword");
        Buy("bow");
    }

    static int GradesOfZero() {
        return static_cast<int>(std::ranges::count(User().itemDataList, 0, &ItemData::gradeLevel));
    }
};

TEST_F(ItemBoxDrawTest, OnlyTheItemDrawnLosesItsGradeWhenTheFirstHighDrawsReplaceThePick) {
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        for (const auto& item : User().itemDataList) {
            // Grades return to 1 for each seed, so a zero found after the draw can only come from
            // that draw.
            item->gradeLevel = 1;
            item->isLock = true;
        }
        // With the counter back at zero, each of the twenty seeds acts as the very first high
        // draw.
        User().highItemDrawCount = 0;
        const RecordList<ItemData> picks = GetRewardItemDataList(Game(), eRewardType::HighEquipment, 1);
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks[0]->Key, "bow") << "the second line is bought, so the first high draw is its weapon";
        EXPECT_EQ(GradesOfZero(), 1) << "seed " << seed;
        EXPECT_EQ(picks[0]->gradeLevel, 0);
    }
}

TEST_F(ItemBoxDrawTest, TheFirstTwoHighRollsEverAreUniqueAndLegendEvenInOneBoxOfTen) {
    const RecordList<ItemData> picks = GetRewardItemDataList(Game(), eRewardType::HighEquipment10, 10);
    ASSERT_EQ(picks.size(), 10u);
    const RecordList<ItemData> results = GetNewRewardItemDataList(Game(), eRewardType::HighEquipment10, picks);
    EXPECT_EQ(results[0]->gradeLevel, static_cast<int>(eGradeType::Unique));
    EXPECT_EQ(results[1]->gradeLevel, static_cast<int>(eGradeType::Legend));
    EXPECT_EQ(picks[0]->itemType, eItemType::Weapon);
    EXPECT_EQ(picks[1]->itemType, eItemType::Weapon);
    EXPECT_EQ(User().highItemDrawCount, 10);
    EXPECT_TRUE(std::ranges::none_of(results, &ItemData::isLock));
}

TEST_F(ItemBoxDrawTest, ResultsOnOneItemApplyInTurnAndTheRestBecomeCoins) {
    const std::shared_ptr<ItemData> blade = Item("blade");
    blade->isLock = false;
    blade->gradeLevel = 2;
    const auto at = [&blade](int grade) {
        // Works on a copy, so setting the rolled grade leaves the blade itself at 2.
        auto result = std::make_shared<ItemData>(*blade);
        result->gradeLevel = grade;
        return result;
    };
    const int coins = User().weaponCoin;
    // Each result meets the blade as the one before left it. Grade 4 beats 2 and is kept; 3 then
    // loses to 4 and pays 10^2 = 100, and 1 pays 10^0 = 1. Measured against the starting grade 2,
    // the 3 would have counted as a gain.
    EXPECT_TRUE(SaveItemData(Game(), eRewardType::NormalEquipment, {blade, blade, blade}, {at(4), at(3), at(1)}));
    EXPECT_EQ(blade->gradeLevel, 4);
    EXPECT_EQ(blade->noticeMarkType, eNoticeIconMarkType::New);
    EXPECT_EQ(User().weaponCoin, coins + 100 + 1) << "a unique after the legend, and a normal, both melt";

    EXPECT_FALSE(SaveItemData(Game(), eRewardType::NormalEquipment, {blade}, {at(4)})) << "equal is not better";
}

}  // namespace
