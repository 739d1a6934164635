/*
 * Checks what the raid shop offers and what a purchase takes from the user. The tests fill the
 * skin table as text and start the game, then call the shop directly and read the outcome from the
 * shared user state. A refused purchase must leave that state alone as well as return false.
 */
#include "data/DataTest.h"
#include "data/enums/HeroEnums.h"
#include "data/state/raid/RaidShop.h"
#include "data/state/skin/SkinData.h"
#include "data/tables/records/ShopTables.h"

namespace {

class RaidShopTest : public DataTest {
protected:
    void StartWithSkins(std::string_view rows) {
        Rows("SkinItem", "Key|skinType|classType|elemental|gainType|gainPrice\n" + std::string(rows));
        Start();
    }

    // Costumes and item skins are kept in separate lists, so both are searched. An unknown key
    // gives null, so a test may dereference the result only for a row it has loaded.
    static std::shared_ptr<SkinData> Skin(std::string_view key) {
        for (const auto* list : {&User().skinCostumeDataList, &User().skinItemDataList}) {
            if (auto skin = FindByKey(*list, key)) return skin;
        }
        return nullptr;
    }
};

TEST_F(RaidShopTest, AClassShowsOnlyWholeGroupsOfItsRaidSkins) {
    // Class 1: two costumes and three items, five skins, one group; class 2: one of each kind short of a group.
    StartWithSkins(
        "c1|1|1|2|4|100\nc2|1|1|1|4|100\ni1|2|1|2|4|50\ni2|2|1|2|4|50\ni3|2|1|1|4|50\n"
        "shop|1|1|2|2|100\n"
        "d1|1|2|2|4|100\nj1|2|2|2|4|50");
    // A group is one costume with two items. c1 takes i1 and i2, while c2 is left with i3 alone,
    // one item short. The shop row has another gainType and does not count.
    const auto groups = RaidShop::SkinGroups(eClassType::Sword);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0][0]->Key, "c1");
    EXPECT_EQ(groups[0][1]->Key, "i1");
    EXPECT_EQ(groups[0][2]->Key, "i2");
    EXPECT_TRUE(RaidShop::SkinGroups(eClassType::Bow).empty());
}

TEST_F(RaidShopTest, ASkinTakesItsElementsGoodOnlyWhenEnoughAndOnlyOnce) {
    StartWithSkins("2021|1|1|1|4|180\n2022|2|1|3|4|100");
    User().raidColdJewel = 179;
    EXPECT_FALSE(RaidShop::BuySkin(*Skin("2021")));
    EXPECT_EQ(User().raidColdJewel, 179);
    EXPECT_FALSE(Skin("2021")->isGain);

    // 200 - 180 leaves 20 cold jewels. The fire jewels are there to show that another element's
    // good is not touched.
    User().raidColdJewel = 200;
    User().raidFireJewel = 500;
    EXPECT_TRUE(RaidShop::BuySkin(*Skin("2021")));
    EXPECT_EQ(User().raidColdJewel, 20);
    EXPECT_TRUE(Skin("2021")->isGain);
    EXPECT_EQ(User().raidFireJewel, 500);

    User().raidColdJewel = 500;
    EXPECT_FALSE(RaidShop::BuySkin(*Skin("2021")));
    EXPECT_EQ(User().raidColdJewel, 500);
}

TEST_F(RaidShopTest, AFractionalPriceIsComparedWholeAndTakenTruncated) {
    Start();
    TableShopData offer;
    offer.price = 30.5f;
    offer.rewardType1 = static_cast<int>(eRewardType::SkillBook);
    User().raidJewel = 30;
    EXPECT_FALSE(RaidShop::BuyJewelOffer(offer));
    EXPECT_EQ(User().raidJewel, 30);
    EXPECT_EQ(User().skillBook, 0);
    // 31 covers 30.5, but only the whole part is taken: 31 - 30 leaves 1.
    User().raidJewel = 31;
    EXPECT_TRUE(RaidShop::BuyJewelOffer(offer));
    EXPECT_EQ(User().raidJewel, 1);
    EXPECT_EQ(User().skillBook, 1);
}

}  // namespace
