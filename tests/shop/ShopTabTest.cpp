#include "app/GameTest.h"
#include "core/time/TimerManager.h"
#include "engine/scene/Node.h"
#include "shop/Shortage.h"
#include "shop/UIStageStateShop.h"

namespace {

// Level 10 opens the shop; the relaunch spares the popups that announce it.
constexpr std::string_view kOpenShop =
    "start\n console UserLevel 9\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n relaunch\n start";
// The fine box's free draw is a day away in a new game.
constexpr std::string_view kFineBoxTimer = "401010008";
constexpr float kSpacing = 45;

class ShopTabTest : public GameTest {
protected:
    void SetUp() override { Play(std::string(kOpenShop)); }

    static Node* Frame(std::string_view name) { return Find<UIStageStateShop>()->GetNode()->Find(name); }
    // Where the frame after this one begins.
    static float Below(std::string_view name) {
        return Frame(name)->AnchoredPosition().y - (Frame(name)->Size().y + kSpacing);
    }
};

TEST_F(ShopTabTest, TheHiddenFirstEntryLeavesNoCountdownRunning) {
    EXPECT_FALSE(TimerManager::Instance()->IsTimer(kFineBoxTimer));
    Play("tap TabShop\n wait 1");
    EXPECT_TRUE(TimerManager::Instance()->IsTimer(kFineBoxTimer));
    Play("tap TabWorld\n wait 1");
    EXPECT_FALSE(TimerManager::Instance()->IsTimer(kFineBoxTimer));
}

TEST_F(ShopTabTest, FramesFollowWithoutGapsAndWhatIsOffScreenIsNotDrawn) {
    Play("tap TabShop\n wait 1");
    // No daily frame yet: the packages lead, then the boxes, held to 626 while the box of ten waits for more lines.
    EXPECT_EQ(Frame("PackageFrame")->AnchoredPosition().y, 0);
    EXPECT_EQ(Frame("ItemBoxFrame")->AnchoredPosition().y, Below("PackageFrame"));
    EXPECT_EQ(Frame("GearFrame")->AnchoredPosition().y, Frame("ItemBoxFrame")->AnchoredPosition().y - (626 + kSpacing));
    EXPECT_EQ(Frame("JewelFrame")->AnchoredPosition().y, Below("GearFrame"));

    Play("tap TabWorld\n wait 1\n console UnlockFactoryLineAll\n wait 1\n tap TabShop\n wait 1");
    EXPECT_TRUE(Frame("PackageFrame")->IsDrawn());
    EXPECT_FALSE(Frame("TimeTicketFrame")->IsDrawn()) << "more than a screen below the top";
    Play("tap TabWorld\n wait 1");
    Shortage::SayGoldIsShort();
    Play("wait 0.5\n tap UIAlertPopup/ButtonOk\n wait 1");
    EXPECT_EQ(Frame("GearFrame")->AnchoredPosition().y,
              Frame("ItemBoxFrame")->AnchoredPosition().y - (1029 + kSpacing));
    EXPECT_TRUE(Frame("TimeTicketFrame")->IsDrawn());
    EXPECT_FALSE(Frame("ItemBoxFrame")->IsDrawn()) << "the list is scrolled down to the gold tickets";
}

}  // namespace
