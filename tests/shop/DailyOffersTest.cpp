/*
 * Buys the shop's daily deals, daily gears and mystery box through scripted taps and checks what
 * is charged and granted. The fixture starts the clock shortly before midnight, raises the
 * player's level, relaunches and opens the shop with a known number of jewels. Each test then
 * compares the jewels left with that number, and the offers and gears in the state with what was
 * bought. One test lets midnight pass while a question is open.
 */
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/shop/ShopDailyData.h"
#include "flow/Journal.h"

using testing::Contains;

namespace {

// A minute before midnight, so that a test can cross it.
constexpr std::int64_t kBeforeMidnight = 1767657540;

class DailyOffersTest : public GameTest {
protected:
    // The start time has to be set before the game is started. The waits here add up to 6.6
    // seconds, which leaves most of the minute for a purchase on the same day.
    void SetUp() override {
        options.startUnixSeconds = kBeforeMidnight;
        // The daily deals open with the player's level.
        Play("start\n console UserLevel 20\n wait 5.5\n relaunch\n start\n wait 0.5");
        User().jewel = kJewels;
        Play("tap TabShop\n wait 0.6");
    }

    // Sends the shop's own event instead of dragging the list, then waits for the gears to come
    // into view.
    void ScrollToGears() {
        EventManager::Instance()->OnEvent(eMessage::OnGearShop);
        Play("wait 1");
    }

    // Adds up the counts of all gears, because the test of the mystery box does not know which one
    // it will give.
    static int GearCount() {
        int count = 0;
        for (const auto& gear : User().gearDataList) count += gear->count;
        return count;
    }

    // The card is always the first one, so the offer passed in must be the front of the daily
    // list. Its discount decides which of the two price buttons can be tapped.
    static std::string BuyButton(const ShopDailyData& offer) {
        return offer.discountRate > 0 ? "UIStageShopDailyCard[1]/GoButtonDiscountPrice"
                                      : "UIStageShopDailyCard[1]/GoButtonNormalPrice";
    }

    // The prices that the analytics events of that name report.
    static std::vector<std::string> PaidIn(std::string_view eventName) {
        std::vector<std::string> prices;
        for (const auto& event : SentEvents()) {
            if (event.name != eventName) continue;
            for (const LogParameter& parameter : event.parameters) {
                if (parameter.key == "JewelProductPrice") prices.push_back(parameter.value);
            }
        }
        return prices;
    }

    static constexpr int kJewels = 5000;
};

}  // namespace

TEST_F(DailyOffersTest, ADealIsPaidAtItsDiscountOnceAndThenCovered) {
    const auto offer = State().ShopDailyDataList().front();
    // The price is read before the purchase, from the same offer that the tap buys.
    const int price = ShopDailyDataExtensions::GetDiscountPrice(*offer);
    Play("tap " + BuyButton(*offer) + "\n wait 0.4\n tap UIAlertRewardPopup/ButtonYes\n wait 0.4");
    EXPECT_TRUE(offer->isPurchase);
    EXPECT_EQ(User().jewel, kJewels - price);
    Play(
        "expect-visible UIRewardEffectPopup\n key escape\n wait 0.4\n expect-visible "
        "UIStageShopDailyCard[1]/GoDisable");
}

TEST_F(DailyOffersTest, AQuestionLeftOpenAcrossMidnightChargesNothing) {
    const auto offer = State().ShopDailyDataList().front();
    // Sixty seconds outlast what is left of the minute, so the question is still open when the day
    // changes.
    Play("tap " + BuyButton(*offer) + "\n wait 0.4\n expect-visible UIAlertRewardPopup\n wait 60");
    // Compares the pointers, not the contents, so a new deal that happens to equal the old one
    // still counts as drawn anew.
    ASSERT_NE(State().ShopDailyDataList().front(), offer) << "the deals were not drawn anew at midnight";
    Play("tap UIAlertRewardPopup/ButtonYes\n wait 0.4");
    EXPECT_EQ(User().jewel, kJewels);
    // The late yes must not buy the new deal that took the old one's place either.
    for (const auto& deal : State().ShopDailyDataList()) EXPECT_FALSE(deal->isPurchase);
}

TEST_F(DailyOffersTest, AGearOfTheDayAddsOneToTheGearsHeld) {
    ScrollToGears();
    const auto offer = State().ShopDailyGearList().front();
    // The gear needs an entry in the user's list already. The purchase has to raise the count of
    // this same entry.
    const auto held = FindByKey(User().gearDataList, offer->Key);
    const int before = held->count;
    Play("tap UIDailyGearCard[1]/Button\n wait 0.4\n tap UIAlertRewardPopup/ButtonYes\n wait 0.4");
    EXPECT_EQ(held->count, before + 1);
    EXPECT_EQ(User().jewel, kJewels - ShopDailyGearExtensions::GetPrice(*offer));
    EXPECT_TRUE(offer->isPurchase);
}

TEST_F(DailyOffersTest, AMysteryBoxBoughtAgainFromItsGearCostsLessAndSaysSo) {
    ScrollToGears();
    Play("tap GearFrame/Button\n wait 0.4\n tap UIAlertRewardPopup/ButtonYes");
    // Jewels and gear are checked right after the yes, before the reveal: both are settled by the
    // answer, not by the popup that follows.
    EXPECT_EQ(User().jewel, kJewels - 100);
    EXPECT_EQ(GearCount(), 1);
    Play("until UIGetGearPopup/ButtonPurchase 5\n wait 1\n tap UIGetGearPopup/ButtonPurchase\n wait 0.3");
    // The first box costs 100 and the one bought from the gear popup 80, so 180 in all.
    EXPECT_EQ(User().jewel, kJewels - 180);
    EXPECT_EQ(GearCount(), 2);
    // The events must report the price paid each time, in the order of the purchases.
    EXPECT_EQ(PaidIn("Purchase_Gem_MysteryGear"), (std::vector<std::string>{"100", "80"}));

    // With a jewel short of the lower price, only a toast.
    Play("until UIGetGearPopup/ButtonPurchase 5\n wait 1");
    // One jewel less than the 80 due.
    User().jewel = 79;
    Play("tap UIGetGearPopup/ButtonPurchase\n wait 0.3\n expect-visible UIToastText\n expect-visible UIGetGearPopup");
    EXPECT_EQ(GearCount(), 2);
}
