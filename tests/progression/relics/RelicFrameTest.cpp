/*
 * Plays the relic tab as a player meets it: the cover before the first boss, the reveal of relics
 * won, the threads and the star, levelling from the board, and the shop. Tests prepare relics in
 * the game's data or by console lines, then enter the tab, since entering is what brings the board
 * up to date. A relic is owned once it has a level, and isOpen tells whether its reveal has been
 * shown.
 */
#include "app/GameTest.h"
#include "data/state/UserData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/world/StageData.h"

namespace {

// The relic tab, reached by the tab bar and the tab button.
class RelicFrameTest : public GameTest {
protected:
    void SetUp() override {
        // The training tab opens with the level, from the next launch.
        Play("start\n console UserLevel 26\n wait 5.5\n relaunch\n start\n wait 1");
        // One past the boss stage, so the cover is already gone for each test that does not set a
        // stage itself.
        DataManager::StageData().bestStage = 151;
    }

    void Enter() { Play("tap TabTraining\n wait 0.8\n tap Tabs/TabRelic\n wait 0.6"); }
    void Leave() { Play("home\n wait 0.6"); }

    static RelicData& Relic(int num) { return *State().GetRelic(num); }
};

TEST_F(RelicFrameTest, TheCoverLiftsPastTheStageOfTheFirstBoss) {
    // The limit itself: a best stage of 150 still counts as not cleared, and 151 lifts the cover.
    // The tab is left and entered again to take in the new stage.
    DataManager::StageData().bestStage = 150;
    Enter();
    Play("expect-visible GoLock\n expect-text TextLock Clear stage 150 first");
    Leave();
    DataManager::StageData().bestStage = 151;
    Enter();
    Play("expect-hidden GoLock");
}

TEST_F(RelicFrameTest, RelicsWonAreRevealedOneByOneAndABackKeyLeavesTheRestForLater) {
    // Added in the order 5, 2, 6, but revealed as 2, 5, 6, so the order of winning does not
    // matter.
    Play("console AddRelic Relic_10005 1\n console AddRelic Relic_10002 4\n console AddRelic Relic_10006 1");
    Enter();
    // In the order of the board: the laurel first.
    Play("until UIRewardEffectPopup\n expect-text TextRewardName Gilded Laurel\n wait 1.5\n tap ButtonNext\n wait 1");
    Play("until UIRewardEffectPopup\n expect-text TextRewardName Cracked Hourglass");
    // The hourglass is already open while its popup still shows: a relic is marked as its reveal
    // begins, so a back key does not bring the same one again.
    EXPECT_TRUE(Relic(2).isOpen && Relic(5).isOpen);
    EXPECT_FALSE(Relic(6).isOpen);
    Play("key escape\n wait 1.5\n expect-hidden UIRewardEffectPopup");
    EXPECT_FALSE(Relic(6).isOpen);

    // The screen comes back on the relic tab, which reveals the rest at once.
    Leave();
    // The relic tab is not tapped here; the screen has to remember it.
    Play("tap TabTraining\n until UIRewardEffectPopup\n expect-text TextRewardName Wind Feather");
    EXPECT_TRUE(Relic(6).isOpen);
}

TEST_F(RelicFrameTest, ThreadsLightBetweenOwnedNeighboursAndTheStarRaisesEveryLevel) {
    // With 2 and 3 owned, the thread between them lights, while the one from 2 to the missing 5
    // stays dark.
    for (int num : {2, 3}) {
        Relic(num).level = 1;
        Relic(num).isOpen = true;
    }
    Enter();
    Play("expect-visible Line23\n expect-hidden Line25\n expect-hidden GoStarFinger\n tap GoStarSlot\n wait 0.5");
    // Tapping the star's slot before all seven relics are owned must give nothing.
    EXPECT_EQ(Relic(8).level, 0);

    for (int num = 1; num <= 7; ++num) {
        Relic(num).level = 1;
        Relic(num).isOpen = true;
    }
    Leave();
    Enter();
    Play("expect-visible Line25\n expect-visible GoStarFinger\n expect-hidden Line18");
    // Relic 1 stays at level 1 throughout, so a higher value afterwards can come only from the
    // star, relic 8.
    const float before = GameData_Relic_Extensions::GetEffectValue(Relic(1));
    Play("tap GoStarSlot\n until UIRewardEffectPopup\n wait 1.5\n key escape\n wait 1");
    EXPECT_EQ(Relic(8).level, 1);
    EXPECT_TRUE(Relic(8).isOpen);
    EXPECT_GT(GameData_Relic_Extensions::GetEffectValue(Relic(1)), before);
    Play("expect-hidden GoStarSlot\n expect-visible Line18\n expect-hidden UIRewardEffectPopup");
}

TEST_F(RelicFrameTest, ARelicTappedOnTheBoardIsLevelledThereAndTheBoardFollows) {
    Relic(4).level = 1;
    Relic(4).count = 3;
    Relic(4).isOpen = true;
    // Exactly the price of this step: the board must read 0 runes afterwards, and without enough
    // for another level the mark goes out.
    User().rune = 20;
    Enter();
    Play("expect-text TextRune 20\n expect-visible RelicPlace[4]/GoLevelUpMark\n tap RelicPlace[4]\n wait 0.5");
    Play(
        "expect-visible UIRelicInfoPopup\n tap GoLevelUpButton\n wait 0.3\n tap UIRelicInfoPopup/ButtonClose\n wait "
        "0.5");
    Play(
        "expect-text RelicPlace[4]/TextLevel LV 2\n expect-hidden RelicPlace[4]/GoLevelUpMark\n expect-text TextRune "
        "0");

    // One not owned answers nothing.
    Play("tap RelicPlace[1]\n wait 0.5\n expect-hidden UIRelicInfoPopup");
}

TEST_F(RelicFrameTest, BackFromTheShopTheTabRevealsWhatWasBought) {
    Enter();
    Play("tap ButtonRelicShop\n wait 0.5\n expect-visible UIRelicShopPopup");
    // The relic comes from a console line while the shop is open, so it is closing the shop that
    // must start the reveal.
    Play("console AddRelic Relic_10007 1\n tap UIRelicShopPopup/ButtonClose\n until UIRewardEffectPopup");
    EXPECT_TRUE(Relic(7).isOpen);
}

}  // namespace
