/*
 * Buys gold tickets, video jewels and the package without videos from the shop's cards. The tests
 * write balances, held tickets and watch records straight into the live state, tap the cards, and
 * read the same state back. Video jewels also run a named timer, ADJewel, which the shop's card
 * and the small jewel shop must not take from each other.
 */
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/state/shop/ShopData.h"
#include "data/state/user/UserExtensions.h"
#include "shop/UISimpleShopPopup.h"
#include "ui/framework/toasts/UIToastManager.h"

namespace {

// Level 10 opens the shop; the relaunch spares the popups that announce it.
constexpr std::string_view kOpenShop =
    "start\n console UserLevel 9\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n relaunch\n start";

class ShopOffersTest : public GameTest {
protected:
    void SetUp() override { Play(std::string(kOpenShop)); }

    void BuyTwoHourTicket() {
        Play("tap TabShop\n wait 1");
        // Tests change tickets and jewels behind the shop's back, so the renewal message is sent
        // by hand before the card is tapped.
        EventManager::Instance()->OnEvent(eMessage::OnRenewalTimeTicket);
        Play("wait 1\n tap UIStageShopTimeTicketCard[1]/Button\n wait 0.8");
        // Worked out just before the purchase, from the player as he stands then, to compare with
        // the gold that is paid.
        gain = GameData_User_Extensions::GetTimeTicketReward(User(), 2);
        Play("tap UIShopPopupTimeTicket/Button\n wait 0.5\n expect-hidden UIShopPopupTimeTicket");
    }

    Infinite gain;
};

TEST_F(ShopOffersTest, AGoldTicketIsPaidWithAHeldTicketFirstThenJewelsAndNeverOnCredit) {
    User().jewel = 50;
    User().goldTicket_02H = 1;
    BuyTwoHourTicket();
    EXPECT_EQ(User().goldTicket_02H, 0);
    EXPECT_EQ(User().jewel, 50);
    // An exact match, so this also relies on the player holding no gold before the purchase.
    EXPECT_EQ(User().gold_inf, gain);

    BuyTwoHourTicket();  // 100 jewels, and only 50 held.
    EXPECT_TRUE(Find<UIToastText>());
    EXPECT_EQ(User().jewel, 50);
    EXPECT_EQ(User().gold_inf, gain);

    // No ticket is left now: 150 jewels less the price of 100 leave 50.
    User().jewel = 150;
    const Infinite before = User().gold_inf;
    BuyTwoHourTicket();
    EXPECT_EQ(User().jewel, 50);
    EXPECT_EQ(User().gold_inf, before + gain);
}

TEST_F(ShopOffersTest, VideoJewelsCoolDownAndAClosedVideoGivesNothing) {
    const int jewels = User().jewel;
    // The wait after closing is as long as the one that brings the jewels below, so a late payment
    // would show.
    Play(
        "tap ButtonJewel\n wait 1\n tap UIStageShopJewelCard/ButtonPurchase\n until StandInVideo\n"
        " tap StandInVideo/ButtonClose\n wait 4");
    EXPECT_EQ(User().jewel, jewels);
    Play("tap UIStageShopJewelCard/ButtonPurchase\n until StandInVideo\n wait 4");
    EXPECT_EQ(User().jewel, jewels + 20);
    EXPECT_EQ(State().ShopADItemDataList().front()->dailyWatch, 1);
    Play(
        "expect-text UIStageShopJewelCard/TextDailyLimit \"Left today: 4/5\"\n"
        " expect-visible UIStageShopJewelCard/SceneObjectPanelDiable");
}

TEST_F(ShopOffersTest, VideoJewelsStopAtTheDailyLimitUntilADayAfterTheLastWatch) {
    ShopADItemData& watches = *State().ShopADItemDataList().front();
    watches.dailyWatch = 5;
    // 23 hours plus the 3700 seconds away make a day and 100 seconds, just enough to give the five
    // views back.
    watches.dataTime = UtilTime::Now().AddHours(-23);
    Play(
        "tap ButtonJewel\n wait 1\n expect-text UIStageShopJewelCard/TextAD \"Back tomorrow\"\n"
        " expect-visible UIStageShopJewelCard/SceneObjectPanelDiable\n tap TabWorld\n wait 1\n away 3700\n home\n"
        " tap ButtonJewel\n wait 1\n expect-text UIStageShopJewelCard/TextDailyLimit \"Left today: 5/5\"");
    EXPECT_EQ(watches.dailyWatch, 0);
}

TEST_F(ShopOffersTest, TheSmallJewelShopKeepsItsOwnVideoCountdown) {
    Play("tap ButtonJewel\n wait 1\n tap UIStageShopJewelCard/ButtonPurchase\n until StandInVideo\n wait 4");
    // Without a running countdown to begin with, the last check would prove nothing about the
    // popup.
    ASSERT_TRUE(TimerManager::Instance()->IsTimer("ADJewel"));
    UISimpleShopPopup::Open();
    Play("wait 0.5\n tap UISimpleShopPopup/ButtonClose\n wait 0.5");
    EXPECT_TRUE(TimerManager::Instance()->IsTimer("ADJewel")) << "the shop's card still counts down";
}

TEST_F(ShopOffersTest, ThePackageWithoutVideosMakesThemFreeAndLeavesTheShop) {
    Play("tap ButtonJewel\n wait 1\n tap CompleteAdsSkipCard/Button\n wait 0.5\n tap StoreSheet/ButtonBuy\n wait 0.5");
    EXPECT_TRUE(User().skipAdsAll);
    Play("until UIRewardEffectPopup\n home\n tap ButtonJewel\n wait 1\n expect-hidden CompleteAdsSkipCard");
    // Read after the package is bought, so the 20 jewels are those of the card alone.
    const int jewels = User().jewel;
    Play("tap UIStageShopJewelCard/ButtonPurchase\n wait 0.5\n expect-hidden StandInVideo");
    EXPECT_EQ(User().jewel, jewels + 20);
}

}  // namespace
