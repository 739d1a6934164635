/*
 * Covers the controls on a factory line: buying it, revealing it, levelling it up, the turbo
 * filled by taps and the booster won by a video. Tests write gold, levels or end times straight
 * into the user's state, then play scripted taps and waits and compare state with what is on
 * screen. Many waits stop just before or just after a limit, so their sums matter more than the
 * single numbers. The booster lives in the user's state and affects the lines together, while the
 * turbo gauge belongs to one line's record.
 */
#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/state/skin/SkinData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "factory/FactoryTest.h"
#include "factory/widgets/DramaticFactoryLine.h"
#include "factory/widgets/UIFactoryLineUpgradeButton.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/UIUserLevelUpPopup.h"

namespace {

using LineWidgetsTest = FactoryTest;
using TurboTest = FactoryTest;
using FactoryDataExtensions::GetFactoryLineLevelUpPrice;
using FactoryDataExtensions::IsTurbo;

TEST_F(LineWidgetsTest, ALineIsSoldOnlyForItsPriceAndFromItsLevel) {
    // Grey when gold is short, as the level-up button is, yet it still points the way to more.
    const auto looksAffordable = [] {
        // Gold is assigned directly in this test, so the button has to be told to look at it again
        // before its cover is read.
        EventManager::Instance()->OnEvent(eMessage::OnRenewalWorldGold);
        return !Scene::Current().Root()->Find("ButtonBuy/GoBuyButtonHide")->ActiveSelf();
    };
    // The price is 10, so 9 is one short. The grey button still takes the tap and answers with an
    // alert, which must be closed before the next attempt.
    User().gold_inf = 9;
    EXPECT_FALSE(looksAffordable());
    BuyFirstLine();
    EXPECT_FALSE(Record().isBuy);
    EXPECT_TRUE(Find<UIAlertPopup>());
    Play("tap UIAlertPopup/ButtonClose\n wait 0.5");

    User().gold_inf = 10;
    // Level 2 is enough for the first line but not for the next, which must show its lock until
    // level 3 and offer no button.
    User().level = 2;
    EXPECT_TRUE(looksAffordable());
    BuyFirstLine();
    EXPECT_TRUE(Record().isBuy);
    EXPECT_TRUE(User().gold_inf.IsEmpty());
    Play(
        "wait 1\n expect-text Reveal New line: Swordsman!\n expect-text GoLock Opens at level 3\n expect-hidden "
        "ButtonBuy");
}

TEST_F(LineWidgetsTest, ANewLineIsRevealedOnlyInACostumeTheTablesKnow) {
    BuyFirstLine();
    EXPECT_TRUE(Part("Reveal")->ActiveSelf());
    // Eight seconds outlast the first reveal; it has to be gone, or the check after OnEnter would
    // see the old one.
    Play("wait 8");
    ASSERT_FALSE(Part("Reveal")->ActiveSelf());

    Record().SetCostumeData(std::make_shared<SkinData>("Costume_Missing"));
    Line()->DramaticLineExpansion->OnEnter(Record());
    EXPECT_FALSE(Part("Reveal")->ActiveSelf());
}

TEST_F(LineWidgetsTest, EveryRepeatOfAHeldButtonPaysForExactlyItsLevels) {
    BuyFirstLine();
    auto* button = Part("UpgradeButton")->GetComponent<UIFactoryLineUpgradeButton>();
    // Pairs of repeat count and levels bought, placed at the steps: 9 still buys one level, 10
    // buys five, 30 buys ten.
    const std::pair<int, int> repeats[]{{1, 1}, {2, 1}, {9, 1}, {10, 5}, {11, 5}, {30, 10}, {31, 10}};
    for (const auto& [count, levels] : repeats) {
        const int level = Record().level;
        // Worked out before the hold, since the price depends on the level that the hold is about
        // to raise.
        const Infinite goldAfter = User().gold_inf - GetFactoryLineLevelUpPrice(Record(), levels);
        EXPECT_TRUE(button->OnHold(count));
        EXPECT_EQ(Record().level, level + levels) << count;
        EXPECT_TRUE(User().gold_inf == goldAfter) << count;
        EXPECT_EQ(Part("GoLevelUpStep")->ActiveSelf(), levels > 1);
        EXPECT_FALSE(Part("GoLevelUpStep")->WorldRect().Overlaps(Part("Info/TextLevel")->WorldRect()));
    }

    // Gold for one level does not buy ten.
    button->OnHold(-1);
    // With gold for exactly one level, a repeat worth ten is refused outright and not cut down to
    // what is affordable. The gold is therefore still there for the single tap that follows, which
    // uses it up and disables the button.
    User().gold_inf = GetFactoryLineLevelUpPrice(Record(), 1);
    EXPECT_FALSE(button->OnHold(30));
    button->OnHold(-1);
    Play("tap ButtonLevelUp");
    EXPECT_TRUE(User().gold_inf.IsEmpty());
    EXPECT_FALSE(Part("ButtonLevelUp")->GetComponent<Button>()->IsInteractable());
}

// A popup over the held button holds its repeats; they go on once it is gone, and a release under it buys nothing.
TEST_F(LineWidgetsTest, AHeldButtonWaitsUnderAPopupAndGoesOnAfterIt) {
    BuyFirstLine();
    const auto openPopup = [] { UIPopupManager::Instance()->AddPopup<UIUserLevelUpPopup>()->OnBuild(); };
    // The press is left without a release, and 1.5 seconds let its repeats begin before the popup
    // covers the button.
    Play("press ButtonLevelUp\n wait 1.5");
    openPopup();
    const int covered = Record().level;
    Play("wait 3");
    EXPECT_EQ(Record().level, covered);

    UIPopupManager::Instance()->ClearPopup();
    Play("wait 1");
    EXPECT_GT(Record().level, covered);
    openPopup();
    const int released = Record().level;
    Play("release");
    EXPECT_EQ(Record().level, released);

    UIPopupManager::Instance()->ClearPopup();
    // Exactly one level for a fresh tap shows that the interrupted hold left nothing behind that
    // would still buy.
    Play("tap ButtonLevelUp");
    EXPECT_EQ(Record().level, released + 1);
}

TEST_F(LineWidgetsTest, ANewGradeIsHammeredInWithoutStoppingTheLine) {
    BuyFirstLine();
    Play("console FactoryLineUpgrade 0 48\n wait 7\n tap ButtonLevelUp\n expect-hidden GradeUp");
    EXPECT_EQ(Part("Press/Machine")->GetComponent<Skeleton>()->SkinName(), "iron");
    // Hammer has to appear first, and three seconds later the new look must be in place: the
    // machine goes from iron to brass and the hood's sprite changes with it. The hero count below
    // checks that production went on meanwhile.
    Play("console FactoryLineUpgrade 0 124\n tap ButtonLevelUp\n until Hammer 1\n wait 3\n expect-hidden GradeUp");
    EXPECT_EQ(Part("Press/Machine")->GetComponent<Skeleton>()->SkinName(), "brass");
    EXPECT_EQ(Part("Hood")->GetComponent<Image>()->GetSprite()->name, "line_brass.exit_bar");
    EXPECT_GE(Line()->CharacterList.size(), 3u);
}

TEST_F(TurboTest, TapsThatStopShortWearOff) {
    BuyFirstLine();
    Play("repeat 3 tap Room");
    // Each tap adds an eighth, so three give 0.375 and eight would fill the gauge.
    EXPECT_FLOAT_EQ(Record().turboGauge, 0.375f);
    // The doubled pace turns 5 seconds into 2.5 and ends within a second of the last tap, while
    // the gauge drains more slowly and needs about two seconds more to reach exactly zero.
    Play("expect-text ProductSecond 2.5s\n wait 1\n expect-text ProductSecond 5s");
    EXPECT_THAT(Record().turboGauge, ::testing::AllOf(::testing::Gt(0.2f), ::testing::Lt(0.3f)));
    Play("wait 2");
    EXPECT_EQ(Record().turboGauge, 0);
}

TEST_F(TurboTest, AFullGaugeRunsItsTimeWhateverElseIsTapped) {
    BuyFirstLine();
    // The waits of 10 and 9 seconds bring the turbo to its last second, and 1.2 more pass its end.
    // The taps in between must neither lengthen nor shorten it.
    Play("repeat 8 tap Room\n expect-text TextCoolTime 0:00:19\n wait 10\n tap Room\n tap ButtonLevelUp\n wait 9");
    EXPECT_TRUE(IsTurbo(Record()));
    Play("expect-visible EffectTurboArrowRight\n wait 1.2\n expect-hidden EffectTurboArrowRight");
    EXPECT_FALSE(IsTurbo(Record()));
    EXPECT_EQ(Record().turboSpeedRate, 0);
}

TEST_F(TurboTest, ABoosterTakesOverAndEndsOnEveryLineAlsoAfterTimeAway) {
    // Fills the first line's own gauge so that the booster has a turbo to replace; the gauge must
    // then read zero although the boost is running.
    Play("console UnlockFactoryLineAll 1\n repeat 8 tap Room");
    Play("tap ButtonBooster\n wait 0.5\n tap AdBtn\n until UIBoosterSuccess 30\n wait 3.2");
    Play("expect-hidden UIBoosterSuccess\n expect-text BtnTxt Boost +20m\n key escape");
    EXPECT_EQ(Record().turboGauge, 0);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Part("SliderTurbo", i)->ActiveSelf()) << i;

    // The boost runs out during the thousand seconds away, so its end has to be noticed on return,
    // on each of the eight lines.
    Play("away 1000\n wait 2");
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(Part("SliderTurbo", i)->ActiveSelf()) << i;
        EXPECT_EQ(Record(i).turboSpeedRate, 0) << i;
    }
}

TEST_F(TurboTest, ALineForSaleShowsNoTurboUntilItIsBought) {
    Play("tap ButtonBooster\n wait 0.5\n tap AdBtn\n until UIBoosterSuccess 30\n wait 3.2\n key escape");
    // The booster counts for an unsold line's record too, so the widgets cannot go by IsTurbo
    // alone.
    EXPECT_TRUE(IsTurbo(Record()));
    EXPECT_FALSE(Part("SliderTurbo")->ActiveSelf());
    // This checks that the node does not exist, not that it is hidden; buying the line brings it
    // into being.
    EXPECT_FALSE(Part("EffectTurboArrowRight"));

    BuyFirstLine();
    EXPECT_TRUE(Part("SliderTurbo")->ActiveSelf());
    EXPECT_TRUE(Part("EffectTurboArrowRight"));
}

class BoosterPopupTest : public FactoryTest {
protected:
    // Sets the end relative to now; a negative value makes a booster that has already run out.
    static void SetSecondsLeft(double seconds) { User().boosterGold.endTime = UtilTime::Now().AddSeconds(seconds); }
    // The button takes taps again and its icon has its own colour back.
    static bool IsVideoOffered() {
        const Node* root = Scene::Current().Root();
        const bool isLit = root->Find("AdBtn/AdIcon")->GetComponent<Image>()->GetColor() == Color::White();
        return root->Find("AdBtn")->GetComponent<Button>()->IsInteractable() && isLit;
    }
};

TEST_F(BoosterPopupTest, NearTheCapTheVideoWaitsUntilThereIsRoom) {
    // Refused above 13,500 seconds. The countdown must outlast the seconds that are missing to the cap.
    SetSecondsLeft(14399);
    Play("tap ButtonBooster\n wait 4");
    EXPECT_FALSE(IsVideoOffered());
    // Puts the time exactly on the limit while the popup stays open, so the offer must come back
    // by itself within 1.1 seconds.
    SetSecondsLeft(13500);
    Play("wait 1.1");
    EXPECT_TRUE(IsVideoOffered());
}

TEST_F(BoosterPopupTest, ABoosterThatRanOutIsOfferedAgainAtOnce) {
    SetSecondsLeft(14399);
    // Opens the popup while the video is refused and closes it again, so that a waiting state is
    // there to be carried over wrongly into the next opening.
    Play("tap ButtonBooster\n wait 0.5\n key escape");
    SetSecondsLeft(-1);
    Play("tap ButtonBooster\n expect-hidden UIBoosterPopup/TimeTxt");
    EXPECT_TRUE(IsVideoOffered());
}

// Ten minutes away with the popup open: its countdown shows the time left at the first frame back.
TEST_F(BoosterPopupTest, TheCountdownShowsTheTimeLeftAtTheFirstFrameBack) {
    SetSecondsLeft(3600);
    // The expected text below is built before its script starts, so it needs a Play of its own
    // after the absence. In one script it would hold the time left from before the ten minutes.
    Play("tap ButtonBooster\n wait 0.5\n away 600");
    Play("expect-text UIBoosterPopup/TimeTxt " +
         Util::GetTimeHMMText(BoosterDataExtensions::GetBoosterTime(User().boosterGold)));
}

TEST_F(BoosterPopupTest, AFailedVideoGrantsNothing) {
    Play("fault video-fails\n tap ButtonBooster\n wait 0.5\n tap AdBtn\n wait 10\n expect /boosterCount == 0");
    EXPECT_FALSE(BoosterDataExtensions::IsBooster(User().boosterProduct));
}

}  // namespace
