/*
 * Checks when a league offer is due and what it contains, using one picked hero whose weapon and
 * helmet grades the tests set directly. IsOfferDue reads the losses, the daily flag and the packs
 * held, while MakeOffer creates the pack, stores it with the player and sets the flag.
 */
#include <set>

#include "TableKeys/Define.h"
#include "TableKeys/Shop.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/shop/ShopPackageData.h"
#include "modes/colosseum/ColosseumRulesTest.h"
#include "modes/colosseum/rules/ColosseumLeague.h"

using namespace TableKeys;

namespace {

class ColosseumLeagueTest : public ColosseumRulesTest {
protected:
    void SetUp() override {
        ColosseumRulesTest::SetUp();
        hero = State().FactoryLineDataList().front();
        // Its machines, with their starter items, come with the purchase.
        FactoryDataExtensions::InitializeMachineData(*hero);
        // With a single hero picked, only these two items can be raised, so the expected offer is
        // certain. The pack list starts empty for the same reason.
        User().pvpPickHero = {hero};
        User().HeroLeaguePackageList.clear();
    }
    ItemData& Weapon() const { return *FactoryDataExtensions::GetMachineWeapon(*hero)->ItemData(); }
    ItemData& Helmet() const { return *FactoryDataExtensions::GetMachineHelmet(*hero)->ItemData(); }
    static int MaxGrade() { return Define(Define_ITEM_MAX_GRADE); }

    std::shared_ptr<FactoryLineData> hero;
};

TEST_F(ColosseumLeagueTest, AnOfferComesAfterTwoLossesOnceADayToAPlayerHoldingAtMostOne) {
    struct Case {
        int loses;
        bool today;
        int held;
        bool due;
    };
    // Each refused case breaks just one condition: too few losses, an offer already made today, or
    // two packs held.
    for (const Case& c : {Case{1, false, 0, false}, Case{2, false, 0, true}, Case{5, false, 1, true},
                          Case{2, true, 0, false}, Case{3, false, 2, false}}) {
        User().pvpLoses = c.loses;
        User().todayLeaguePack = c.today;
        // The entries all share one empty pack, as only their number matters here.
        User().HeroLeaguePackageList.assign(c.held, std::make_shared<LeaguePackageData>());
        EXPECT_EQ(ColosseumLeague::IsOfferDue(User()), c.due) << c.loses << c.today << c.held;
    }
}

TEST_F(ColosseumLeagueTest, TheOfferRaisesTheItemNotYetAtItsBest) {
    Weapon().gradeLevel = MaxGrade();
    // With the weapon at its best only the helmet is left, and the offer is one grade above its
    // own: 2 becomes 3.
    Helmet().gradeLevel = 2;
    const auto offer = ColosseumLeague::MakeOffer(User());
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(User().todayLeaguePack);
    EXPECT_EQ(offer->Key, Shop_401110003);
    EXPECT_EQ(offer->itemKey, Helmet().Key);
    EXPECT_EQ(offer->itemGrade, 3);
    // The same item is never offered twice: the second offer is of coins.
    const auto second = ColosseumLeague::MakeOffer(User());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Key, Shop_401110001);
    EXPECT_EQ(User().HeroLeaguePackageList.size(), 2u);
}

TEST_F(ColosseumLeagueTest, ItemsAtTheirBestBringCoinsOfEachKindInTurn) {
    Weapon().gradeLevel = Helmet().gradeLevel = MaxGrade();
    const auto first = ColosseumLeague::MakeOffer(User());
    const auto second = ColosseumLeague::MakeOffer(User());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Key, Shop_401110001);
    // The set sorts the two keys, so either kind of coin may come first, but a repeated kind would
    // fail.
    EXPECT_THAT((std::set<std::string>{first->itemKey, second->itemKey}), testing::ElementsAre("6", "7"));
}

}  // namespace
