/*
 * Walks the chain of guide goals and checks that each reward is paid once and that the banner
 * follows. A test sets progress by console or by hand, and the guide manager answers by paying the
 * jewels and moving currentGuideNumber on at once. The stamp, the slide-out and the next goal's
 * slide-in come after that, while IsShow is already false. Most waits are chosen to land inside
 * one of these phases, so changing a duration can move a check into another phase.
 */
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/guide/UIGuideManager.h"

namespace {

// The chain of the guide table: 1 reach stage 5 (10 jewels), 2 the swordsman line to level 10 (15), 3 player level 3
// (15), ..., 10 the lines' power above 100,000,000 (30), ..., 14 a vacation (100), the last.
class GuideTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static UIGuideManager& Guides() { return *UIGuideManager::Instance(); }
    static void Send(eMessage id) { EventManager::Instance()->OnEvent(id); }
    // As the language popup does it once its fade covers the screen.
    static void SwitchLanguage(SystemLanguage language) {
        // The language is changed before the message goes out, so those who answer it read the new
        // texts; the restart of the world comes last.
        LocalizeManager::Instance()->ChangeLanguage(language);
        Send(eMessage::OnChangeLanguage);
        GameManager::Instance()->OnRestartGame(eGameState::World);
    }
};

TEST_F(GuideTest, AGoalMetBeforeItShowsPaysOnceWhenTheBannerIsInAndTheNextSlidesIn) {
    // Past stage 5 beforehand, so goal 1 is already met when it is shown.
    Play("console Stage 6\n wait 1");
    const int jewels = User().jewel;
    Play("console Guide 1\n wait 0.2");
    // After 0.2 seconds the banner counts as shown but nothing is paid yet; the 10 jewels are
    // there by 0.6.
    EXPECT_TRUE(Guides().IsShow());
    EXPECT_EQ(User().jewel, jewels);
    Play("wait 0.4");
    EXPECT_EQ(User().jewel, jewels + 10);
    // Noted with the jewels, before the stamp and the slide.
    EXPECT_EQ(User().currentGuideNumber, 2);
    EXPECT_FALSE(Guides().IsShow());
    Play("wait 2.5\n expect-text UIGuide/TextGuide Swordsman line to level 10");
    EXPECT_EQ(User().jewel, jewels + 10);
    EXPECT_TRUE(Guides().IsShow());
}

TEST_F(GuideTest, AGoalPassedDuringTheSlideInPaysOnce) {
    Play("console Guide 3\n wait 0.1");
    const int jewels = User().jewel;
    // Writing the level tells nobody, so the message is sent by hand. Level 5 is past goal 3's
    // level 3, and the banner is still sliding in.
    User().level = 5;
    Send(eMessage::OnUserLevelUp);
    Play("wait 1");
    EXPECT_EQ(User().jewel, jewels + 15);
    EXPECT_EQ(User().currentGuideNumber, 4);
}

TEST_F(GuideTest, AQuitDuringTheStampNeitherPaysAgainNorLosesTheChain) {
    // By 0.9 seconds the reward has been paid, so the baseline holds it: more jewels after the
    // restart would mean a second payment.
    Play("console Stage 6\n wait 1\n console Guide 1\n wait 0.9");
    const int jewels = User().jewel;
    Play("kill\n start\n wait 1");
    EXPECT_EQ(User().jewel, jewels);
    EXPECT_EQ(User().currentGuideNumber, 2);
    Play("expect-text UIGuide/TextGuide Swordsman line to level 10");
}

// The bought swordsman line's power is about 23 million at level 60 and 967 million at level 100.
TEST_F(GuideTest, APowerGoalPaysOnceWhenALevelUpTakesThePowerPastIt) {
    Play("console Gold 100000\n tap ButtonBuy\n console Guide 10\n wait 1");
    Play("expect-text UIGuide/TextGuide Get your power above 100,000,000");
    const int jewels = User().jewel;
    // Level 60 gives about 23 million, short of the 100 million asked, so the goal must stay open.
    Play("console FactoryLineUpgrade 0 60\n wait 0.5");
    EXPECT_EQ(User().jewel, jewels);
    EXPECT_EQ(User().currentGuideNumber, 10);
    // Level 100 passes the goal, and level 101 follows at 0.5 seconds with the power still above
    // it; the 30 jewels must come once for both.
    Play("console FactoryLineUpgrade 0 100\n wait 0.5\n console FactoryLineUpgrade 0 101\n wait 3");
    EXPECT_EQ(User().jewel, jewels + 30);
    EXPECT_EQ(User().currentGuideNumber, 11);
    EXPECT_TRUE(Guides().IsShow());
}

TEST_F(GuideTest, TheBannerStaysOffTheOtherScreensAndAGoalMetThereIsPaidOnce) {
    Play("console Guide 3\n wait 1\n expect-visible UIGuide");
    GameStateManager::Instance()->OnChangeState(eGameState::Merge);
    Play("wait 0.1\n expect-hidden UIGuide");
    const int jewels = User().jewel;
    User().level = 5;
    Send(eMessage::OnUserLevelUp);
    // Long enough for the next goal to have slid in on the world screen; here the goal is paid and
    // the banner stays hidden.
    Play("wait 3\n expect-hidden UIGuide");
    EXPECT_EQ(User().jewel, jewels + 15);
    EXPECT_EQ(User().currentGuideNumber, 4);
    // Coming back shows goal 4 without paying goal 3 again.
    GameStateManager::Instance()->OnChangeState(eGameState::World);
    Play("wait 3\n expect-visible UIGuide");
    EXPECT_EQ(User().jewel, jewels + 15);
    EXPECT_TRUE(Guides().IsShow());
}

TEST_F(GuideTest, ALanguageChangeRebuildsTheText) {
    Play("console Guide 2\n wait 1");
    // Deutsch.
    Play("tap ButtonOption\n wait 0.4\n tap ButtonLanguage\n wait 0.4\n tap Language7\n wait 3");
    Play("expect-text UIGuide/TextGuide Schwertkämpfer-Band auf Level 10");
}

// A met goal's text stays on the banner through the stamp and the slide-out, and a language change there relabels it.
TEST_F(GuideTest, ALanguageChangeDuringTheStampAndTheSlideOutRelabelsTheMetGoal) {
    Play("console Stage 6\n wait 1\n console Guide 1\n wait 0.6");
    // Makes sure the goal is already met, so that the language changes during the stamp and not
    // before the payment.
    ASSERT_FALSE(Guides().IsShow());
    SwitchLanguage(SystemLanguage::German);
    Play("expect-text UIGuide/TextGuide Erreiche Etappe 5");
    Play("wait 1.2");
    SwitchLanguage(SystemLanguage::Spanish);
    Play("expect-text UIGuide/TextGuide Llega a la fase 5");
}

TEST_F(GuideTest, TheLastGoalEndsTheChainAndLaterGoalsShowNothing) {
    Play("console Guide 14\n wait 1");
    const int jewels = User().jewel;
    // No wait follows: with the banner fully in, the payment and the end of the chain happen
    // within the message itself.
    Send(eMessage::GuideVacation);
    EXPECT_EQ(User().jewel, jewels + 100);
    EXPECT_EQ(User().currentGuideNumber, UIGuideManager::kChainOver);
    Play("wait 3");
    // Even a goal asked for by number is turned away once the chain is over, and the saved number
    // stays put.
    Guides().OnGuide(1);
    EXPECT_FALSE(Guides().IsShow());
    EXPECT_EQ(User().currentGuideNumber, UIGuideManager::kChainOver);
}

TEST_F(GuideTest, ACancelledGoalPaysNothingAndTheSavedOneShowsAgain) {
    Play("console Guide 2\n wait 1");
    const int jewels = User().jewel;
    // Moving the saved number by hand leaves goal 2 on the banner; ReflashGuide drops it unpaid
    // and shows goal 5 in its place.
    User().currentGuideNumber = 5;
    Guides().ReflashGuide();
    Play("wait 1\n expect-text UIGuide/TextGuide Reach stage 10");
    EXPECT_EQ(User().jewel, jewels);
}

}  // namespace
