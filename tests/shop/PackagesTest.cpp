#include "app/GameTest.h"
#include "core/time/UtilTime.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "flow/Journal.h"
#include "shop/packages/UIStageShopStaticPackageCard.h"

using testing::ElementsAre;

namespace {

class PackagesTest : public GameTest {
protected:
    void SetUp() override {
        Play("start\n console UserLevel 20\n wait 5.5\n relaunch\n start\n wait 0.5");
        jewels = User().jewel;
    }

    static ShopStaticPackageData& Starter() { return *State().ShopStaticPackageDataList().front(); }
    static ShopFloatingPackageData& Floating(std::size_t position) {
        return *State().ShopFloatingPackageDataList().at(position);
    }
    static void Offer(ShopFloatingPackageData& package) {
        package.isShowing = true;
        package.dataTime = UtilTime::Now();
    }

    int jewels = 0;
};

// The starter pack's jewels.
constexpr int kStarterJewels = 500;

}  // namespace

TEST_F(PackagesTest, AStaticPackIsGrantedOnceInTheStoresYesAndTheBackKeyStillSellsItOut) {
    Play("tap TabShop\n wait 1.5\n tap StaticPackageCard/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonCancel");
    Play("wait 0.4");
    EXPECT_EQ(Starter().userPurchaseCount, 0);
    EXPECT_EQ(User().jewel, jewels);

    Play("tap StaticPackageCard/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4");
    EXPECT_EQ(Starter().userPurchaseCount, 1);
    EXPECT_EQ(User().jewel, jewels + kStarterJewels);
    // Its button is still live under the reveal, but a pack bought out is not sold again.
    auto* card = Find<UIStageShopStaticPackageCard>();
    ASSERT_EQ(card->PackageData()->Key, Starter().Key);
    card->OnClick();
    Play("wait 0.4\n expect-hidden StoreSheet");
    // The back key skips the reveal's end; the shop renews all the same, and the packs still for sale fill the cards.
    Play("expect-visible UIRewardEffectPopup\n key escape\n wait 1.5");
    Play("expect-text StaticPackageCard/nameText \"Foreman's Pack\"");
    EXPECT_EQ(Starter().userPurchaseCount, 1);
    EXPECT_THAT(SentNames("Purchase_IAP_StarterPack"), ElementsAre("Purchase_IAP_StarterPack"));
}

TEST_F(PackagesTest, ARelaunchDuringTheRevealNeitherGrantsAgainNorLosesTheGrant) {
    Play("tap TabShop\n wait 1.5\n tap StaticPackageCard/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy");
    Play("wait 0.2\n relaunch\n start\n wait 0.5\n tap TabShop\n wait 1.5");
    EXPECT_EQ(Starter().userPurchaseCount, 1);
    EXPECT_EQ(User().jewel, jewels + kStarterJewels);
    Play("expect-text StaticPackageCard/nameText \"Foreman's Pack\"");
}

TEST_F(PackagesTest, ABoughtFloatingPackageMakesWayForTheNextOneOnOffer) {
    Offer(Floating(0));
    Offer(Floating(1));
    Play(
        "tap TabShop\n wait 1.5\n tap floatingPackage/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4");
    EXPECT_EQ(Floating(0).userPurchaseCount, 1);
    EXPECT_FALSE(Floating(0).isShowing);
    Play("key escape\n wait 2");
    // The shop's renewal binds the next offer before the card slides away: it stays on offer.
    EXPECT_TRUE(Floating(1).isShowing);
    Play("expect-visible floatingPackage/purchaseButton");
    Play("tap floatingPackage/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4");
    EXPECT_EQ(Floating(1).userPurchaseCount, 1);
}

TEST_F(PackagesTest, ACloudLoadPutsTheLoadedSavesOffersOnTheCards) {
    Play("tap TabShop\n wait 1.5\n expect-text StaticPackageCard/nameText \"Starter Pack\"");
    Play("tap ButtonOption\n wait 0.4\n tap ButtonCloudSave\n until UIAlertIconPopup\n wait 0.4\n tap ButtonYes");
    Play("until UIAlertPopup\n wait 0.4\n tap UIAlertPopup/ButtonOk\n wait 0.3\n key escape\n wait 0.5");

    Play(
        "tap StaticPackageCard/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4\n key escape\n wait "
        "1.5");
    Play("expect-text StaticPackageCard/nameText \"Foreman's Pack\"");

    // The saved copy had not bought the starter pack: back in the shop, it is on offer again.
    Play("tap ButtonOption\n wait 0.4\n tap ButtonCloudLoad\n until UICloudLoadPopup\n wait 0.4\n tap GoButtonLoad");
    Play("wait 0.4\n tap ButtonYes\n wait 2.5\n expect-hidden UIOptionPopup");
    EXPECT_EQ(Starter().userPurchaseCount, 0);
    Play("tap TabShop\n wait 1.5\n expect-text StaticPackageCard/nameText \"Starter Pack\"");
}
