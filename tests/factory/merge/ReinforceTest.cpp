/*
 * Offers a merge stone to the furnace and follows the item draw to its end: choosing a bonus,
 * spinning again for jewels, taking the item and seeing the reveal. Offer drags the stone from
 * cell {0, 0}, so a stone has to lie there; AwaitReel then brings each spin to the point where its
 * buttons can be tapped. Jewels, stones and power are compared at the points where a draw is cut
 * short, refused or completed. The tests expect the cost to become final when the item is taken,
 * not while spinning.
 */
#include <set>

#include "core/time/TimerManager.h"
#include "data/state/item/ItemData.h"
#include "factory/merge/MergeTest.h"
#include "factory/merge/reinforce/UIItemGachaPopup.h"
#include "factory/merge/reinforce/UIStageStateMergeBlastFurnaceSection.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {
class ReinforceTest : public MergeTest {
protected:
    static constexpr int kJewels = 100;

    void SetUp() override {
        Open({{{0, 0}, 2}, {{1, 0}, 2}}, 12);
        Play("console UnlockFactoryLineAll\n console UnlockItemAll");
        User().jewel = kJewels;
        // Keeps the bonus buttons away, so that a plain Offer leads to the normal draw.
        User().isShowMergeBonus = false;
    }

    void Offer() {
        Drag({0, 0}, Screen::WorldToScreen(Furnace().GetNode()->Position()));
        Play("wait 0.2");
    }

    // Drops the stone and takes it back until the bonus comes up.
    void OfferUntil(std::string_view button) {
        // However long that takes, the board must stay as it is.
        TimerManager::Instance()->StopTimer("AutoCreateStone");
        TimerManager::Instance()->StopTimer("AutoMergeStone");
        for (int attempt = 0; attempt < 100; ++attempt) {
            // Set again before each attempt, so that an earlier showing cannot decide this one.
            User().isShowMergeBonus = true;
            Offer();
            // Returns with the popup still open, ready for the caller to tap the button.
            if (Find<UIBasePopup>()->GetNode()->Find(button)->ActiveSelf()) return;
            // Escape gives the stone back to its cell, where the next attempt picks it up again.
            Play("key escape\n wait 0.4");
        }
        FAIL() << button << " is never offered";
    }

    void AwaitReel() { Play("wait 0.3\n tap ButtonSkip\n until ButtonTake\n wait 0.6"); }

    static UIStageStateMergeBlastFurnaceSection& Furnace() { return *Find<UIStageStateMergeBlastFurnaceSection>(); }
    // Step 2 is the step of the stones that these tests offer.
    static std::int64_t Power() { return DataManager::GetTableMergeData(2)->upgradePower; }
};
}  // namespace

TEST_F(ReinforceTest, TheOfferedStoneIsSafeFromTheAutomatonsUntilItIsSpent) {
    // The two 2s are the only pair, and one of them is offered. The automatic merge must therefore
    // find nothing, both while the popup asks and while the reel turns.
    Lay({{{0, 0}, 2}, {{1, 0}, 2}, {{2, 0}, 5}, {{0, 1}, 6}, {{1, 1}, 7}});
    Offer();
    EXPECT_EQ(Ask(eMessage::OnCreateMergeStone), eMergeResult::FullSlot);
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::NotMergeStone);
    Play("tap ButtonNormal");
    EXPECT_EQ(Ask(eMessage::OnAutoMerge), eMergeResult::NotMergeStone);
    AwaitReel();
    Play("tap ButtonTake");
    EXPECT_EQ(Saved(), (Stones{{{1, 0}, 2}, {{2, 0}, 5}, {{0, 1}, 6}, {{1, 1}, 7}}));
}

TEST_F(ReinforceTest, EachSpinDropsTheLastChoiceAndCostsMore) {
    Offer();
    Play("expect-hidden ButtonVideoBonus\n expect-hidden ButtonJewelBonus\n tap ButtonNormal");
    std::set<std::string> chosen;
    // The label shows the price of the next spin, so it is checked before the tap. The five
    // retries cost 0 + 5 + 10 + 15 + 20 = 50 jewels.
    for (const std::string price : {"FREE", "5", "10", "15", "20"}) {
        AwaitReel();
        chosen.insert(Find<UIItemGachaPopup>()->SelectItemData->Key);
        Play("expect-text TextPrice " + price + "\n tap ButtonRetry");
    }
    AwaitReel();
    // After the last retry there is no further spin, and escape must not throw the draw away:
    // ButtonTake still has to work.
    Play("key escape\n expect-hidden ButtonRetry\n tap ButtonTake");
    chosen.insert(State().CurrentUpgradeItemData->Key);
    // Five items noted in the loop and the one taken make six, so no spin repeated an earlier
    // choice.
    EXPECT_EQ(chosen.size(), 6u);
    EXPECT_EQ(User().jewel, kJewels - 50);
    EXPECT_EQ(State().CurrentMergeUpgradePower, Power());
}

TEST_F(ReinforceTest, JewelsOwedForOneSpinCannotPayForAnother) {
    User().jewel = 12;
    Offer();
    Play("tap ButtonNormal");
    // The first retry is free and the second leaves 12 - 5 = 7. The third costs 10, so it opens
    // the shop and the current item stays on offer.
    for (int spin = 0; spin < 3; ++spin) {
        AwaitReel();
        Play("tap ButtonRetry");
    }
    Play("expect-visible UISimpleShopPopup\n tap UISimpleShopPopup/ButtonClose\n wait 0.5");
    Play("expect-text Jewels/Amount 7\n expect-text TextPrice 10\n tap ButtonTake");
    EXPECT_EQ(User().jewel, 7);
}

TEST_F(ReinforceTest, TheFactoryGainsItsPowerEvenIfTheRevealIsSweptAway) {
    const float before = State().FactoryPower();
    Offer();
    Play("tap ButtonNormal");
    AwaitReel();
    Play("tap ButtonTake");
    // Removes the reveal straight after the tap, so the gain cannot depend on its animation being
    // finished.
    UIPopupManager::Instance()->ClearPopup();
    EXPECT_GT(State().FactoryPower(), before);
}

TEST_F(ReinforceTest, ABonusIsPaidOnlyWhenTheSectionHasAnItemToImprove) {
    Furnace().ItemType = eItemType::Helmet;
    const auto lockHelmets = [](bool isLock) {
        // Passing true locks the helmets and unlocks the other types; passing false unlocks
        // everything.
        for (const auto& item : State().ItemDataList()) item->isLock = isLock && item->itemType == eItemType::Helmet;
    };
    lockHelmets(true);
    OfferUntil("ButtonVideoBonus");
    // With no helmet to improve, the tap must not even start a video. The jewel bonus below is
    // refused in the same way and leaves the jewels untouched.
    Play("tap ButtonVideoBonus\n wait 0.5\n expect-hidden StandInVideo\n key escape\n wait 0.4");
    OfferUntil("ButtonJewelBonus");
    Play("tap ButtonJewelBonus");
    EXPECT_EQ(User().jewel, kJewels);

    lockHelmets(false);
    // The popup stayed open after the refusal, so the same offer goes through as soon as helmets
    // are unlocked.
    Play("tap ButtonJewelBonus");
    AwaitReel();
    Play("tap ButtonTake");
    EXPECT_EQ(User().jewel, kJewels - DataManager::GetDefineInt("MERGE_UPGRADE_POWER_COST_JEWEL"));
    EXPECT_EQ(State().CurrentMergeUpgradePower,
              Power() * DataManager::GetDefineInt("MERGE_UPGRADE_POWER_BONUS_RATE_JEWEL"));
    EXPECT_EQ(State().CurrentUpgradeItemData->itemType, eItemType::Helmet);
}

TEST_F(ReinforceTest, OnlyAVideoWatchedToItsEndMultipliesThePowerAndQuittingTheRevealKeepsIt) {
    OfferUntil("ButtonVideoBonus");
    // A failed video leads back to the same popup with its offer intact; once the fault is lifted,
    // the button can be tapped again.
    Play("fault video-fails\n tap ButtonVideoBonus\n wait 1\n expect-visible UIMergePopupReinforce");
    Play("fault none\n wait 3\n tap ButtonVideoBonus\n until UIItemGachaPopup");
    AwaitReel();
    // Read before the item is taken, because the relaunch follows without waiting for the reveal
    // and the levels must have been gained all the same.
    const int levelsBefore = State().GetTotalItemLevel();
    Play("tap ButtonTake");
    EXPECT_EQ(State().CurrentMergeUpgradePower,
              Power() * DataManager::GetDefineInt("MERGE_UPGRADE_POWER_BONUS_RATE_ADS"));
    Play("relaunch\n start");
    EXPECT_GT(State().GetTotalItemLevel(), levelsBefore);
}

TEST_F(ReinforceTest, ADrawCutShortByQuittingOrByAnotherPopupCostsNothing) {
    // A single stone makes its return easy to see: the saved board must be exactly this one again.
    Lay({{{0, 0}, 2}});
    OfferUntil("ButtonJewelBonus");
    Play("tap ButtonJewelBonus");
    AwaitReel();
    // This retry is free and the next costs 5, on top of the jewel bonus. None of it may show in
    // the save before ButtonTake.
    Play("tap ButtonRetry");
    AwaitReel();
    // This is what a killed game would find in its save.
    Play(fmt::format("tap ButtonRetry\n expect /jewel == {}\n relaunch\n start", kJewels));
    EXPECT_EQ(User().jewel, kJewels);
    EXPECT_EQ(Saved(), (Stones{{{0, 0}, 2}}));

    Play("wait 0.5\n tap TabMerge\n wait 0.7");
    OfferUntil("ButtonJewelBonus");
    Play("tap ButtonJewelBonus");
    // Now the draw is ended by clearing the popups, with the game still running. The jewels must
    // be untouched, and the stone must be back in its cell for the Offer below to open the popup
    // again.
    UIPopupManager::Instance()->ClearPopup();
    Board().OnRenewal();
    Play("wait 0.3");
    EXPECT_EQ(User().jewel, kJewels);
    Offer();
    Play("expect-visible UIMergePopupReinforce");
}
