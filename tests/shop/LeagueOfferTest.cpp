/*
 * Plays league offers through their popup and the store's sheet, then checks what the player
 * holds. Each test copies a table row into an offer, adds it to the player's own list and opens
 * the popup on that same shared object. Being in the list is what makes an offer held: the grant
 * takes it out, and a purchase confirmed after the list is emptied pays nothing. Balances are read
 * before the purchase, so the checks compare differences.
 */
#include "TableKeys/Shop.h"
#include "app/GameTest.h"
#include "core/time/UtilTime.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ItemTables.h"
#include "flow/LocalizeManager.h"
#include "shop/league/LeagueOffer.h"
#include "shop/league/UILeaguePackagePopup.h"

namespace {

// What row 401110001 pays for an item of grade 0; the popup shows the same amounts as x32 and
// x200.
constexpr int kCoinOfferCoins = 32;
constexpr int kCoinOfferJewels = 200;
constexpr int kGradeThreeJewels = 300;

class LeagueOfferTest : public GameTest {
protected:
    void SetUp() override { Play("start\n console UserLevel 90\n wait 1"); }

    // An offer made `age` seconds ago, held by the player. Row 401110003 gives its item at grade 3 and 300 jewels.
    static std::shared_ptr<LeaguePackageData> Hold(std::string_view row, std::string itemKey, int grade = 0,
                                                   double age = 0) {
        // The row is copied, so the key, grade and time set below leave the state's own entry as
        // it was.
        auto offer = std::make_shared<LeaguePackageData>(*FindByKey(State().LeaguePackageList(), row));
        offer->itemKey = std::move(itemKey);
        offer->itemGrade = grade;
        // The age moves the start back: 0 is an offer made just now, a larger age one with less
        // time left.
        offer->dataTime = UtilTime::Now() - TimeSpan::FromSeconds(age);
        User().HeroLeaguePackageList.push_back(offer);
        return offer;
    }
    void Open(const std::shared_ptr<LeaguePackageData>& offer) {
        UILeaguePackagePopup::Open(offer, {});
        Play("wait 0.6");
    }
    static ItemData& Item(eItemType type, int grade) {
        // The result is dereferenced at once, so the player must already have a Sword item of this
        // type.
        auto& item = **std::ranges::find_if(User().itemDataList, [type](const auto& one) {
            return one->itemType == type && one->classType == eClassType::Sword;
        });
        ItemDataExtensions::SetGrade(item, grade);
        item.isLock = false;
        return item;
    }
};

}  // namespace

TEST_F(LeagueOfferTest, AnOfferIsTakenOnceOnlyInTheStoresYesAndLeavesWithItsGrant) {
    const auto offer = Hold(TableKeys::Shop_401110001, "6");
    const int coins = User().weaponCoin;
    const int jewels = User().jewel;
    Open(offer);
    Play("expect-visible CoinFrame\n expect-text TxtCount x32\n expect-text valueTxt x200");
    Play("tap PurchaseBtn\n wait 0.4\n tap StoreSheet/ButtonCancel\n wait 0.4");
    // The fault has to be lifted in the same script, or the purchase further down would fail too.
    Play("fault purchase-fails\n tap PurchaseBtn\n wait 0.6\n fault none");
    EXPECT_EQ(User().weaponCoin, coins);
    EXPECT_EQ(User().HeroLeaguePackageList.size(), 1);

    Play("tap PurchaseBtn\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.6");
    EXPECT_EQ(User().weaponCoin, coins + kCoinOfferCoins);
    EXPECT_EQ(User().jewel, jewels + kCoinOfferJewels);
    EXPECT_TRUE(User().HeroLeaguePackageList.empty());
    // The back key skips the reveal's end; the popup closes all the same, and nothing more is paid.
    Play("key escape\n wait 0.6\n expect-hidden UILeaguePackagePopup");
    Play("relaunch\n start\n wait 0.5");
    EXPECT_EQ(User().weaponCoin, coins + kCoinOfferCoins);
    EXPECT_TRUE(User().HeroLeaguePackageList.empty());
}

TEST_F(LeagueOfferTest, AnOfferThatIsNoLongerHeldIsRefused) {
    const auto offer = Hold(TableKeys::Shop_401110001, "7");
    const int coins = User().helmetCoin;
    Open(offer);
    Play("tap PurchaseBtn\n wait 0.4");
    // Emptied while the store's sheet is open, so the refusal has to come at the yes. The local
    // pointer keeps the offer itself alive; just its place in the list is gone.
    User().HeroLeaguePackageList.clear();
    Play("tap StoreSheet/ButtonBuy\n wait 0.6\n expect-hidden UIRewardEffectPopup");
    EXPECT_EQ(User().helmetCoin, coins);
}

TEST_F(LeagueOfferTest, AnItemOfferGivesTheBetterGradeOrTurnsIntoCoinsOnceCaughtUp) {
    ItemData& helmet = Item(eItemType::Helmet, 2);
    Open(Hold(TableKeys::Shop_401110003, helmet.Key, 3));
    Play("expect-visible CardFrame\n expect-hidden CoinFrame\n tap PurchaseBtn\n wait 0.4");
    // The store's sheet names the item and its grade.
    const std::string line = LocalizeManager::Localize(DataManager::GetTableItemData(helmet.Key)->nameKey) + " (" +
                             LocalizeManager::Localize(eGradeType::Unique) + ")";
    Play("expect-text StoreSheet/Contents " + line + "\n tap StoreSheet/ButtonBuy");
    Play("wait 0.6\n key escape\n wait 0.6");
    EXPECT_EQ(helmet.gradeLevel, 3);

    ItemData& weapon = Item(eItemType::Weapon, 3);
    // Read after the helmet's purchase, whose row pays 300 jewels as well; an earlier reading
    // would make the difference 600.
    const int coins = User().weaponCoin;
    const int jewels = User().jewel;
    Open(Hold(TableKeys::Shop_401110003, weapon.Key, 3));
    Play("expect-visible CoinFrame\n expect-text TxtTitle Weapon Coins\n expect-text TxtCount x16");
    Play("tap PurchaseBtn\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.6");
    EXPECT_EQ(weapon.gradeLevel, 3);
    EXPECT_EQ(User().weaponCoin, coins + 16);
    EXPECT_EQ(User().jewel, jewels + kGradeThreeJewels);
}

TEST_F(LeagueOfferTest, AnOfferEndsADayAfterItWasMadeAndClosesItsPopup) {
    // 30.9 seconds are left, about 30.3 after the wait in Open, and the popup shows whole seconds:
    // 00:00:30. Forty seconds away then carry the offer past its end.
    Open(Hold(TableKeys::Shop_401110001, "6", 0, LeagueOffer::kLifetimeSeconds - 30.9));
    Play("expect-text timeTxt 00:00:30\n away 40\n wait 0.5\n expect-hidden UILeaguePackagePopup");
    EXPECT_TRUE(User().HeroLeaguePackageList.empty());
}
