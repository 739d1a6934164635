#include "app/GameTest.h"
#include "data/state/shop/ShopData.h"
#include "ui/framework/toasts/UIToastManager.h"

namespace {

// Level 10 opens the shop, and a bought line gives the boxes items to draw from.
constexpr std::string_view kOpenShop =
    "start\n console UserLevel 9\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n relaunch\n start\n"
    " console Gold 100\n tap ButtonBuy\n wait 3\n tap TabShop\n wait 1.5";

class ItemBoxTest : public GameTest {
protected:
    void SetUp() override { Play(std::string(kOpenShop)); }

    static ShopItemBoxData& Box(int index) { return *State().ShopItemBoxDataList()[index]; }
    // From the tap to the result, the opening skipped.
    void DrawFineBox(std::string_view button) {
        Play("tap High/" + std::string(button) +
             "\n until UIItemBoxEffectPopup/skipButton\n tap skipButton\n"
             " until UIItemDrawPopup/ButtonOk\n wait 0.5");
    }
};

TEST_F(ItemBoxTest, AFreeDrawIsTakenOnlyByTheDrawItself) {
    const std::int64_t stamped = Box(0).dataTime.Ticks;
    Play("tap Normal/GoButtonPastTime\n until UIItemBoxEffectPopup 10\n wait 1");
    Play("relaunch\n start");
    EXPECT_EQ(Box(0).dataTime.Ticks, stamped) << "quitting during the opening keeps the free turn";

    Play(
        "tap TabShop\n wait 1.5\n tap Normal/GoButtonPastTime\n until UIItemBoxEffectPopup 10\n wait 1\n away 3600\n"
        " until UIItemDrawPopup/ButtonOk\n wait 0.5");
    EXPECT_NE(Box(0).dataTime.Ticks, stamped) << "an hour away during the opening still draws";
}

TEST_F(ItemBoxTest, TokensGoBeforeJewelsAndAJewelDrawMakesTheRedrawCheaper) {
    User().jewel = 100;
    User().equipBoxHigh = 1;
    Play("tap TabWorld\n wait 0.6\n tap TabShop\n wait 1.5");
    DrawFineBox("GoButtonPrice");
    EXPECT_EQ(User().equipBoxHigh, 0);
    EXPECT_EQ(User().jewel, 100) << "a held box is spent, even with too few jewels";
    Play("expect-visible GoRedrawButtonNormal\n expect-text GoRedrawButtonNormal 300");

    Play("tap GoRedrawButtonNormal\n wait 0.5\n expect-visible UISimpleShopPopup\n expect-visible UIItemDrawPopup");
    EXPECT_EQ(User().jewel, 100) << "short of jewels, the redraw takes nothing";
    Play("tap UISimpleShopPopup/ButtonClose\n wait 0.5");

    User().jewel = 600;
    Play(
        "tap GoRedrawButtonNormal\n until UIItemBoxEffectPopup/skipButton\n tap skipButton\n"
        " until UIItemDrawPopup/ButtonOk\n wait 0.5");
    EXPECT_EQ(User().jewel, 300);
    Play("expect-visible GoRedrawButtonDiscount\n expect-text GoRedrawButtonDiscount/Label 270");
}

// The fine box's timed draw is free, so its button carries no video mark, which would keep off a player who watches
// none; the normal box's asks for a video once its lesson is over.
TEST_F(ItemBoxTest, OnlyAFreeDrawThatPlaysAVideoIsMarkedForOne) {
    Box(0).dataTime = {};
    Box(1).dataTime = {};
    Play("tap TabWorld\n wait 0.6\n tap TabShop\n wait 1.5");
    Play("expect-visible Normal/GoButtonPastTime/GoIcon\n expect-hidden High/GoButtonPastTime/GoIcon");
    const int watched = User().accrueRVWatchCount;
    Play("tap High/GoButtonPastTime\n until UIItemBoxEffectPopup 10");
    EXPECT_EQ(User().accrueRVWatchCount, watched) << "the fine box's free draw plays no video";
}

// A normal box held is not hidden behind the free draw's video: it opens first, and the video draw comes back after.
TEST_F(ItemBoxTest, AHeldBoxComesBeforeAFreeDrawThatAsksForAVideo) {
    Box(0).dataTime = {};
    User().equipBoxNormal = 1;
    Play("tap TabWorld\n wait 0.6\n tap TabShop\n wait 1.5");
    Play("expect-hidden Normal/GoButtonPastTime\n expect-visible Normal/GoButtonPrice/GoPriceBonus");
    const int watched = User().accrueRVWatchCount;
    Play(
        "tap Normal/GoButtonPrice\n until UIItemBoxEffectPopup/skipButton\n tap skipButton\n"
        " until UIItemDrawPopup/ButtonOk\n wait 0.5\n tap UIItemDrawPopup/ButtonOk\n wait 1");
    EXPECT_EQ(User().equipBoxNormal, 0);
    EXPECT_EQ(User().accrueRVWatchCount, watched);
    Play("expect-visible Normal/GoButtonPastTime/GoIcon");
}

TEST_F(ItemBoxTest, ShortOfJewelsTheBoxSaysSoAndTakesNothing) {
    User().jewel = 10;
    Play("tap High/GoButtonPrice\n wait 0.2");
    EXPECT_TRUE(Find<UIToastText>());
    Play("expect-hidden UIItemBoxEffectPopup");
    EXPECT_EQ(User().jewel, 10);
}

}  // namespace
