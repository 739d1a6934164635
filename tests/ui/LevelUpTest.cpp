/*
 * Opens the level-up popup with different gains and checks its lines, its buttons and what its
 * callbacks report. Open gives a popup for level 5, on which a test chains gains and callbacks
 * before OnBuild. Icons in flight are counted as whatever the effect pool has out.
 */
#include "UiTest.h"
#include "ui/screens/UIUserLevelUpPopup.h"

namespace {

class LevelUpTest : public UiTest {
protected:
    static UIUserLevelUpPopup* Open() { return Popups().AddPopup<UIUserLevelUpPopup>()->SetUserLevel(5); }
    static int IconsInFlight() { return SpawnManager::EffectPool()->SpawnedCount(); }
};

TEST_F(LevelUpTest, OnlyGainsGetALineAndTheButtonsComeLast) {
    // Going from 9 to 9 pieces and filling 0 are no gains and get no line. A recovery of 1.7 reads
    // as 100%, not 170%.
    Open()->SetPieceMax(9, 9)->SetPieceFull(0)->SetMergeSlot(4, 5)->SetMPRecovery(1.7f)->OnBuild();
    // The back key comes before the buttons do and must not close the popup, or ButtonOk would
    // never show.
    Play("wait 2.6\n key escape\n expect-hidden ButtonOk\n wait 0.3\n expect-visible ButtonOk");
    Play("expect-text LineMergeSlot Merge slots 5\n expect-text LineMana Mana refill 100%");
    Play("expect-hidden LinePieceMax\n expect-hidden LinePieceFull\n expect-hidden ButtonAds");
}

// A quick tap lands where the OK button was first seen, whatever the number of lines of this level or the last.
TEST_F(LevelUpTest, TheButtonsStandInOnePlaceHoweverManyLinesThereAre) {
    const auto okWhenShown = [this] {
        // Once it has popped up.
        Play("until ButtonOk 5\n wait 0.3");
        const Vec2 shown = Scene::Current().Root()->Find("ButtonOk")->WorldRect().Center();
        Play("wait 1");
        EXPECT_EQ(Scene::Current().Root()->Find("ButtonOk")->WorldRect().Center(), shown);
        Popups().ClearPopup();
        return shown;
    };
    Open()->SetRewardJewelActive(5)->OnBuild();
    const Vec2 alone = okWhenShown();
    Open()
        ->SetPieceMax(9, 12)
        ->SetPieceFull(7)
        ->SetMergeSlot(4, 5)
        ->SetMPRecovery(1)
        ->SetRewardJewelActive(5)
        ->OnBuild();
    EXPECT_EQ(okWhenShown(), alone);
}

TEST_F(LevelUpTest, AnUnfinishedVideoLeavesItOpenAndOkGrantsNothing) {
    const int jewels = User().jewel;
    Open()->SetRewardJewelActive(45)->OnConsumCallback(Note("video"))->OnOkCallback(Note("ok"))->OnBuild();
    // After the video is closed early, the back key must leave the popup open too, since the tap
    // on OK still has to find it.
    Play("wait 3\n tap ButtonAds\n wait 1\n tap StandInVideo/ButtonClose\n wait 4\n key escape\n tap ButtonOk");
    // The icons are not one for each jewel here: 45 jewels send 30. They are only for show, as the
    // balance stays as it was.
    EXPECT_EQ(IconsInFlight(), 30);
    EXPECT_EQ(User().jewel, jewels);
    EXPECT_EQ(log, Log{"ok"});
}

TEST_F(LevelUpTest, TheNextLevelUpDoesNotTakeThisOnesIconsOrAction) {
    Open()
        ->SetPieceFull(7)
        ->SetRewardJewelActive(4)
        ->OnOkCallback(Note("first"))
        ->OnCloseCallback([this] { Open()->OnOkCallback(Note("second"))->OnBuild(); })
        ->OnBuild();
    Play("wait 3.2\n tap ButtonOk");
    // Few enough to fly one by one: 7 pieces and 4 jewels make 11 icons.
    EXPECT_EQ(IconsInFlight(), 7 + 4);
    EXPECT_EQ(log, Log{"first"});
    Play("wait 3\n tap ButtonOk");
    EXPECT_EQ(log, (Log{"first", "second"}));
}

}  // namespace
