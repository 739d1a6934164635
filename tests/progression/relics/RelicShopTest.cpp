#include "app/GameTest.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/state/UserData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/save/SaveFile.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/world/StageData.h"
#include "flow/Journal.h"
#include "progression/relics/shop/UIRelicShopPackageCard.h"
#include "progression/relics/shop/UIRelicShopPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// With two bosses open every slot has an offer: 20 runes free; one piece for 40 runes, three for 110; two pieces for
// 80 jewels, five for 180; 200 runes for 150 jewels.
class RelicShopTest : public GameTest {
protected:
    void SetUp() override {
        Play("start");
        DataManager::StageData().bestStage = 210;
        ShopDailyRelicExtensions::ReflashDailyRelic(Offers());
        ASSERT_EQ(Offers().size(), 6u);
    }

    void Open() {
        UIPopupManager::Instance()->AddPopup<UIRelicShopPopup>()->OnBuild();
        Play("wait 0.5");
    }

    static std::string Card(int slot) { return "RelicDailyCard[" + std::to_string(slot) + "]"; }
    static ShopDailyRelicExtensions::OfferList& Offers() { return State().ShopDailyRelicList(); }
    static const RelicData& RelicOf(int slot) { return *State().GetRelic(Offers()[slot - 1]->itemKey); }
};

TEST_F(RelicShopTest, TheFreeOfferIsTakenOnceAndLosesItsMark) {
    Open();
    Play("expect-visible " + Card(1) + "/GoNotice\n expect-hidden " + Card(1) + "/GoPurchased");
    Play("tap " + Card(1) + "/GoFreeButton\n wait 0.3\n expect-visible UIRewardEffectPopup\n key escape\n wait 0.5");
    EXPECT_EQ(User().rune, 20);
    EXPECT_TRUE(Offers()[0]->isPurchase);
    Play("expect-visible " + Card(1) + "/GoPurchased\n expect-hidden " + Card(1) + "/GoNotice");

    // The cover takes the taps, and a bought offer ignores any that reach it.
    Play("relaunch\n start");
    Open();
    Play("expect-visible " + Card(1) + "/GoPurchased");
    EXPECT_EQ(User().rune, 20);
}

TEST_F(RelicShopTest, APaidOfferIsAskedForAndTakesNothingWhenShort) {
    Open();
    const int jewels = User().jewel;
    Play("tap " + Card(2) + "/GoPayButton\n wait 0.3\n tap ButtonYes\n wait 0.3\n expect-visible UIToastText\n wait 2");
    Play("tap " + Card(5) + "/GoPayButton\n wait 0.3\n tap ButtonYes\n wait 0.3\n expect-visible UIToastText\n wait 2");
    EXPECT_EQ(User().jewel, jewels);
    EXPECT_FALSE(RelicOf(2).level > 0 || RelicOf(5).level > 0);
    EXPECT_FALSE(Offers()[1]->isPurchase || Offers()[4]->isPurchase);

    // Paid in runes: one piece of the offered relic, its first level.
    User().rune = 45;
    Play("tap " + Card(2) + "/GoPayButton\n wait 0.3\n expect-visible UIAlertRewardPopup\n tap ButtonYes\n wait 0.3");
    Play("expect-visible UIRewardEffectPopup\n key escape\n wait 0.5\n expect-visible " + Card(2) + "/GoPurchased");
    EXPECT_EQ(User().rune, 5);
    EXPECT_EQ(RelicOf(2).level, 1);

    // Paid in jewels, after a no that changed nothing.
    User().jewel = 200;
    Play("tap " + Card(4) + "/GoPayButton\n wait 0.3\n tap ButtonNo\n wait 0.3");
    EXPECT_EQ(User().jewel, 200);
    Play("tap " + Card(4) + "/GoPayButton\n wait 0.3\n tap ButtonYes\n wait 0.3\n key escape\n wait 0.5");
    EXPECT_EQ(User().jewel, 120);
    EXPECT_TRUE(Offers()[3]->isPurchase);
}

TEST_F(RelicShopTest, OneVideoADayDrawsTheOffersAgainAndIsKeptAtOnce) {
    Offers()[0]->isPurchase = true;
    Open();
    Play("fault video-fails\n tap ImageAds\n wait 0.5\n fault none");
    EXPECT_EQ(User().relicDailyRefreshCount, 0);
    EXPECT_TRUE(Offers()[0]->isPurchase);

    // The save loop has just run, so only a save at once can hold what the video paid for.
    DataManager::SaveData(0);
    Play("tap ImageAds\n wait 4\n expect-hidden " + Card(1) + "/GoPurchased");
    EXPECT_EQ(User().relicDailyRefreshCount, 1);
    EXPECT_EQ(SaveFile::Current().Load().relicDailyRefreshCount, 1);
    const auto drawn = Offers()[0];
    Play("tap ImageAds\n wait 4");
    EXPECT_EQ(Offers()[0], drawn);
}

TEST_F(RelicShopTest, MidnightWithTheShopOpenBringsTheNewDayAndVoidsAnOpenQuestion) {
    User().relicDailyRefreshCount = 1;
    User().jewel = 1000;
    for (const auto& offer : Offers()) offer->isPurchase = true;
    Offers()[3]->isPurchase = false;
    const auto asked = Offers()[3];
    Open();
    Play("tap " + Card(4) + "/GoPayButton\n wait 0.3\n expect-visible UIAlertRewardPopup");

    Play("console AddTimeHour 24\n wait 1");
    EXPECT_EQ(User().relicDailyRefreshCount, 0);
    EXPECT_NE(Offers()[3], asked);
    Play("tap ButtonYes\n wait 0.5\n expect-hidden UIRewardEffectPopup");
    EXPECT_EQ(User().jewel, 1000);
    EXPECT_FALSE(asked->isPurchase);
    Play("expect-hidden " + Card(1) + "/GoPurchased\n expect-text TextAds Refresh");
}

}  // namespace

namespace {

// Each relic package: 20 pieces of its relic, 300 runes and 300 jewels, once.
constexpr int kPackageRunes = 300;
constexpr int kPackageJewels = 300;

class RelicPackageTest : public RelicShopTest {
protected:
    static std::shared_ptr<ShopRelicPackageData> Package() {
        return ShopRelicPackageExtensions::GetRelicPackageData(State().ShopRelicPackageList());
    }
};

TEST_F(RelicPackageTest, ThePackageIsGrantedOnceInTheStoresYesAndTheBackKeyBringsTheNextOne) {
    Open();
    const auto offered = Package();
    ASSERT_TRUE(offered);
    const int runes = User().rune;
    const int jewels = User().jewel;
    Play("expect-visible PackageFrame\n tap Card/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonCancel\n wait 0.4");
    EXPECT_EQ(offered->userPurchaseCount, 0);
    EXPECT_EQ(User().rune, runes);

    Play(
        "tap Card/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4\n expect-visible "
        "UIRewardEffectPopup");
    EXPECT_EQ(offered->userPurchaseCount, 1);
    EXPECT_EQ(User().rune, runes + kPackageRunes);
    EXPECT_EQ(User().jewel, jewels + kPackageJewels);
    // The card is still bound under the reveal, but a package bought out is not sold again.
    Find<UIRelicShopPackageCard>()->OnClick();
    Play("wait 0.4\n expect-hidden StoreSheet");

    // The back key skips the reveal's end; the popup takes the next package all the same.
    Play("key escape\n wait 0.6\n expect-visible PackageFrame");
    const auto next = Package();
    ASSERT_TRUE(next);
    EXPECT_NE(next->Key, offered->Key);
    EXPECT_EQ(Find<UIRelicShopPackageCard>()->PackageData(), next);
    EXPECT_EQ(User().rune, runes + kPackageRunes);
    EXPECT_THAT(SentNames("Purchase_IAP_RelicPack"), testing::ElementsAre("Purchase_IAP_RelicPack"));
}

TEST_F(RelicPackageTest, ARelaunchDuringTheRevealKeepsTheGrantAndGrantsNothingMore) {
    Open();
    const std::string key = Package()->Key;
    const int jewels = User().jewel;
    Play("tap Card/purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.2\n relaunch\n start\n wait 0.5");
    const auto bought = FindByKey(State().ShopRelicPackageList(), key);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->userPurchaseCount, 1);
    EXPECT_EQ(User().jewel, jewels + kPackageJewels);
    Open();
    EXPECT_NE(Package()->Key, key);
}

TEST_F(RelicPackageTest, TheCountdownRunsToMidnightWhenTheShopIsOpenedLaterThatDay) {
    Open();
    const auto offered = Package();
    Play("key escape\n wait 0.5");
    // Opened again when less of the day is left than has passed since the package was first shown.
    const double shownFor = (UtilTime::Now() - offered->dataTime).TotalSeconds();
    const double left = GameData_User_Extensions::GetRemainDayTime(User()).TotalSeconds();
    const int away = static_cast<int>((left - shownFor) * 0.75);
    ASSERT_GT(away, 3600) << "the day must be young enough for the check";
    Play("away " + std::to_string(away) + "\n wait 0.5\n home");
    Open();
    Play("wait 1");
    EXPECT_EQ(Package(), offered);
    EXPECT_TRUE(offered->isShowing) << "the countdown must not end before midnight";
    EXPECT_TRUE(TimerManager::Instance()->IsTimer(offered->Key));
}

}  // namespace
