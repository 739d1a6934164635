/*
 * Buys packs from the popups that offer them and checks that the store's yes grants each one once.
 * The tests read the same package records that the popups work on, along with the player's jewels
 * and flags. The grant is in place while the reveal is still up; the popup's callback and its
 * closing follow when the reveal ends, here by the back key. One fixture opens the offline pack's
 * popup directly, and the other first plays on to a vacation whose popup carries the offer.
 */
#include "app/GameTest.h"
#include "core/time/UtilTime.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "flow/Journal.h"
#include "shop/notices/UIHeroPackagePopup.h"
#include "shop/products/UIProductInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

using testing::ElementsAre;

namespace {
class ProductOffersTest : public GameTest {
protected:
    void SetUp() override { Play("start\n wait 0.5"); }

    // The offline pack: four hours more away, jewels and a gold ticket.
    void OpenOfflinePack() {
        // Data and callback are handed over before OnBuild, so the popup has both by the time it
        // is built.
        UIPopupManager::Instance()
            ->AddPopup<UIProductInfoPopup>()
            ->SetData(State().ShopOfflinePackageData)
            ->OnPurchaseItem([this] { ++purchases; })
            ->OnBuild();
        Play("wait 0.6");
    }

    // Raised by the popup's callback, which captures this fixture, so it tells how often the
    // action ran and not how often the pack was granted.
    int purchases = 0;
};
}  // namespace

TEST_F(ProductOffersTest, AProductIsGrantedOnlyOnBuyAndItsActionRunsOnceWhateverClosesTheReveal) {
    const int jewels = User().jewel;
    OpenOfflinePack();
    Play("tap ButtonPurchase\n wait 0.4\n tap StoreSheet/ButtonCancel\n wait 0.4");
    EXPECT_EQ(State().ShopOfflinePackageData->userPurchaseCount, 0);
    EXPECT_EQ(User().jewel, jewels);

    Play("tap ButtonPurchase\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4\n expect-visible UIRewardEffectPopup");
    EXPECT_EQ(State().ShopOfflinePackageData->userPurchaseCount, 1);
    // Already granted, yet the action has not run: it waits for the reveal to end, and the back
    // key below is what ends it.
    EXPECT_EQ(purchases, 0);
    Play("key escape\n wait 0.6\n expect-hidden UIRewardEffectPopup\n expect-hidden UIProductInfoPopup");
    EXPECT_EQ(purchases, 1);

    // Bought out, it is not sold again.
    OpenOfflinePack();
    // The popup still opens for a pack bought out, so the refusal shows in the store's sheet
    // staying away.
    Play("tap ButtonPurchase\n wait 0.4\n expect-hidden StoreSheet");
    EXPECT_EQ(State().ShopOfflinePackageData->userPurchaseCount, 1);
}

TEST_F(ProductOffersTest, TheEndlessGearIsBoughtFromTheGearPopupAndItsOfferGoes) {
    Play("tap Token\n wait 0.6\n tap unlimitObj\n wait 0.6\n tap UIGearUnlimitPopup/ButtonPurchase\n wait 0.4");
    Play("tap StoreSheet/ButtonBuy\n wait 0.4\n key escape\n wait 0.6");
    EXPECT_TRUE(User().unlimitGear);
    // The one-element list fails when the purchase is logged twice as well as when it is not
    // logged.
    EXPECT_THAT(SentNames("Purchase_IAP_Unlimit_Gear2"), ElementsAre("Purchase_IAP_Unlimit_Gear2"));
    Play("expect-hidden UIGearUnlimitPopup\n expect-hidden unlimitObj\n expect-text currentTimeTxt Forever");
}

TEST_F(ProductOffersTest, AHeroPackageBoughtInItsPopupClosesItAndItsNoticeStaysAway) {
    // A shared handle to the state's own record, put on offer by hand below, so the count checked
    // at the end is the one the purchase raised.
    const auto package = State().ShopHeroPackageDataList().front();
    package->isShowing = true;
    package->dataTime = UtilTime::Now();
    UIPopupManager::Instance()->AddPopup<UIHeroPackagePopup>()->SetData(package)->OnBuild();
    // It cannot be closed while it opens.
    Play("key escape\n wait 0.1\n expect-visible UIHeroPackagePopup\n wait 1");
    // This back key ends the reveal; the package's popup then closes without a tap of its own.
    Play("tap purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4\n key escape\n wait 1");
    EXPECT_EQ(package->userPurchaseCount, 1);
    Play("expect-hidden UIHeroPackagePopup\n expect-hidden UIPackageNotice");
}

namespace {

// At stage 125 a vacation pays 221 medals; the vacation pack doubles them and adds 500 jewels.
class VacationPackageInfoTest : public GameTest {
protected:
    // Lines and stage are set before the vacation's popup opens, since its 221 medals are counted
    // for stage 125. The jewels are read last, so whatever the way here paid is already in the
    // baseline.
    void SetUp() override {
        Play("start\n console UserLevel 26\n wait 5.5\n relaunch\n start\n wait 1");
        Play("console UnlockFactoryLineAll 30\n console Stage 125\n wait 1\n tap TabTraining\n wait 1");
        Play("tap ButtonVacation\n until UIVacationPopup/ButtonOk\n wait 0.5");
        jewels = User().jewel;
    }

    static ShopStaticPackageData& Package() { return *State().ShopVacationPackageData; }

    int jewels = 0;
};

constexpr int kVacationPackJewels = 500;

}  // namespace

TEST_F(VacationPackageInfoTest, TheOfferIsTakenOnceAndTheVacationGoesOnWithItsMedals) {
    // Its button never promises the pack free, since a real store charges for it in its own sheet.
    Play("tap VacationPackageInfo\n wait 0.6\n expect-text UIVacationPackagePopup/costTxt Get");
    // Refused, then closed: nothing changes, and the vacation is still there to take.
    Play("tap UIVacationPackagePopup/costTxt\n wait 0.4\n tap StoreSheet/ButtonCancel");
    // The back key closes the pack's popup alone; the vacation's popup under it still shows the
    // single amount.
    Play("wait 0.4\n key escape\n wait 0.6\n expect-visible UIVacationPopup\n expect-text TextMedal 221");
    EXPECT_EQ(Package().userPurchaseCount, 0);
    EXPECT_EQ(User().jewel, jewels);

    Play(
        "tap VacationPackageInfo\n wait 0.6\n tap UIVacationPackagePopup/costTxt\n wait 0.4\n tap "
        "StoreSheet/ButtonBuy");
    Play("wait 0.4\n expect-visible UIRewardEffectPopup");
    EXPECT_EQ(Package().userPurchaseCount, 1);
    EXPECT_TRUE(User().VacationPackage);
    // The back key skips the reveal's end: the offer closes all the same, and the vacation counts the new medals.
    Play("key escape\n wait 0.8\n expect-hidden UIVacationPackagePopup\n expect-hidden VacationPackageInfo");
    // Twice 221 is 442: the open popup counts its medals anew, without being opened again.
    Play("expect-visible UIVacationPopup\n expect-text TextMedal 442\n expect-visible GoAdsInfo");
    EXPECT_EQ(User().jewel, jewels + kVacationPackJewels);
    EXPECT_THAT(SentNames("Purchase_IAP_VacationPack"), ElementsAre("Purchase_IAP_VacationPack"));
}

TEST_F(VacationPackageInfoTest, ARelaunchDuringTheRevealKeepsTheOfferTakenOnce) {
    Play(
        "tap VacationPackageInfo\n wait 0.6\n tap UIVacationPackagePopup/costTxt\n wait 0.4\n tap "
        "StoreSheet/ButtonBuy");
    // The game restarts 0.2 seconds after the yes, with the reveal not yet ended. The count, the
    // jewels and the doubled medals must therefore come from what was saved with the grant.
    Play(
        "wait 0.2\n relaunch\n start\n wait 1\n tap TabTraining\n wait 1\n tap ButtonVacation\n until "
        "UIVacationPopup/ButtonOk");
    EXPECT_EQ(Package().userPurchaseCount, 1);
    EXPECT_EQ(User().jewel, jewels + kVacationPackJewels);
    Play("wait 0.5\n expect-hidden VacationPackageInfo\n expect-text TextMedal 442");
}

TEST_F(ProductOffersTest, TheTimeAwayAndVideoPopupsOfferTheirPackagesUntilTaken) {
    // Two hours away bring up the popup for the time away, which carries the offline pack's offer.
    Play(
        "console UserLevel 26\n wait 5.5\n relaunch\n start\n wait 1\n away 7200\n until UIOfflineRewardPopup\n wait "
        "3");
    Play("tap OfflinePackageInfo\n wait 0.6\n tap ButtonPurchase\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4");
    Play("key escape\n wait 0.6\n expect-hidden UIProductInfoPopup\n expect-hidden OfflinePackageInfo");
    EXPECT_EQ(State().ShopOfflinePackageData->userPurchaseCount, 1);
    EXPECT_THAT(SentNames("Purchase_IAP_OfflinePack"), ElementsAre("Purchase_IAP_OfflinePack"));

    Play("home\n tap TabWorldMap\n wait 1\n tap ButtonAdsReward\n wait 0.6\n tap AdsRemoveInfo\n wait 0.6");
    Play("tap ButtonPurchase\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4\n key escape\n wait 0.6");
    EXPECT_TRUE(State().HasReward(eRewardType::SkipAdsAll));
    // The popup is closed and opened afresh, so the offer is seen to stay away and not merely to
    // be hidden in the popup where it was bought.
    Play(
        "expect-hidden AdsRemoveInfo\n key escape\n wait 0.6\n tap ButtonAdsReward\n wait 0.6\n expect-hidden "
        "AdsRemoveInfo");
}
