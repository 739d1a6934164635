/*
 * Plays the world screen from a fresh start and checks the battle display, the fairy and her
 * boosters, gold, gears and cloud loading. Tests set up a situation by writing to the user's data
 * or sending a message on the event bus, then let time pass with scripted waits and read the
 * nodes, texts and data that result. Data written directly is generally followed by a message or a
 * call such as OnEnter, which makes the screen take it up. Many waits are chosen to fall just
 * before or after a booster's end, so changing a duration means working out the neighbouring ones
 * again.
 */
#include "app/GameTest.h"
#include "battle/BattleContext.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/state/booster/GearData.h"
#include "engine/base/Format.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Looks.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "progression/gear/GearLooks.h"
#include "ui/framework/effects/UIEffectBanners.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIHudBand.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"
#include "ui/screens/world/UIFairyRewardPopup.h"
#include "ui/screens/world/UIStageBattleAutoBossEnter.h"
#include "ui/screens/world/UIStageWorldBattle.h"

namespace {

class WorldScreenTest : public GameTest {
protected:
    void SetUp() override { Play("start\n wait 1"); }

    // A bare eMessage converts to an EventMessage, so messages without data can be sent directly.
    static void Send(EventMessage message) { EventManager::Instance()->OnEvent(message); }
    static BaseUnit& Monster() { return *UnitManager::Instance()->GetMonster(); }
    // A gear boost that ends that many seconds from now.
    static GearBoosterData& AddBoost(int rate, double seconds) {
        // The result refers to the booster itself, not to its place in the list, so it stays valid
        // for as long as the list owns the booster. Negative seconds add a boost that is already
        // over.
        auto& booster = User().gearBoosterDataList.emplace_back(std::make_shared<GearBoosterData>());
        booster->rate = rate;
        booster->endTime = UtilTime::Now().AddSeconds(seconds);
        return *booster;
    }

    void CatchFairy(eFairyBoosterType type, eFairyRewardType rewardType) {
        Send(EventMessage::Create(eMessage::OnApperFairyBooster).SetInt(type, rewardType));
        // The fairy needs time to fly into reach before the tap, and her popup needs the half
        // second after it to open.
        Play("wait 9\n tap Fairy\n wait 0.5");
    }
};

TEST_F(WorldScreenTest, TapsHitTheMonsterOnScreenAfterARestart) {
    Play("tap Battlefield");
    EXPECT_TRUE(Monster().Ability().hp < Monster().Ability().maxHP);

    // The boss comes from another pool, so the monster that was tapped stays behind, alive.
    GameManager::Instance()->OnRestartGame(eGameState::World, [] {
        // Set inside the restart's callback so that the new battle begins at the boss of the first
        // wave.
        DataManager::StageData().currentWave = 0;
        DataManager::StageData().bossType = eBossType::Stage;
        DataManager::StageData().bossState = eBossState::Enter;
    });
    Play("wait 4\n tap Battlefield");
    EXPECT_TRUE(Monster().Ability().hp < Monster().Ability().maxHP);
}

// Through frames not drawn the monster's bar waits for the looks to be settled, and then shows the last hit's numbers.
TEST_F(WorldScreenTest, TheMonstersBarShowsTheLastHitPointsOnceTheLooksAreSettled) {
    const Text& shown = *Scene::Current().Root()->Find("Progress/TextHP")->GetComponent<Text>();
    // A copy, so the made-up hits below change what the bar is told but not the monster itself.
    AbilityData ability = Monster().Ability();
    const std::string full = Format("{0}/{1}", ability.maxHP, ability.maxHP);
    Looks::SetDrawn(false);
    for (const int hp : {70, 40, 10}) {
        ability.hp = ability.maxHP * hp / 100;
        BattleContext::Screen()->OnMonsterHP(ability);
    }
    // Three hits were reported, yet the text still shows full health because no frame is being
    // drawn.
    EXPECT_EQ(shown.GetText(), full);
    Looks::SettleForLabels();
    // Settling shows the last report, 10 percent, and skips the 70 and 40 before it.
    EXPECT_EQ(shown.GetText(), Format("{0}/{1}", ability.hp, ability.maxHP));
    Looks::SetDrawn(true);
    // The monster's own hit points were never lowered, so this reports full health. With drawing
    // on again the text follows at once.
    BattleContext::Screen()->OnMonsterHP(Monster().Ability());
    EXPECT_EQ(shown.GetText(), full);
}

TEST_F(WorldScreenTest, DamageNumbersFollowTheOption) {
    User().optionData.isText = false;
    Play("tap Battlefield\n expect-visible TouchHit\n expect-hidden UITextLabel");
    User().optionData.isText = true;
    Play(
        "tap Battlefield\n expect-visible UITextLabel\n wait 1.2\n expect-hidden UITextLabel\n expect-hidden TouchHit");
}

TEST_F(WorldScreenTest, EachRenewalOfTheAutoBossSwitchKeepsOneTurnOfItsArrow) {
    auto* autoBoss = Find<UIStageBattleAutoBossEnter>();
    ASSERT_TRUE(autoBoss);
    // Taken while the arrow is already turning, so any tween that a renewal adds without ending
    // the old one raises the count.
    const int playing = Tweens::PlayingCount();
    for (int renewal = 0; renewal < 4; ++renewal) autoBoss->OnRenewal();
    EXPECT_EQ(Tweens::PlayingCount(), playing);
}

TEST_F(WorldScreenTest, TheTrackShowsTheStageBetweenItsNeighbours) {
    const auto shownStages = [] {
        std::vector<std::string> stages;
        const Node* marks = Find<UIStageWorldBattle>()->GetNode()->Find("Marks");
        for (const Text* label : marks->GetComponentsInChildren<Text>()) {
            // A mark can be active yet fully transparent through its parent, and such a mark does
            // not count as shown.
            if (label->ActiveInHierarchy() && label->GetNode()->Parent()->Alpha() > 0)
                stages.push_back(label->GetText());
        }
        return stages;
    };
    // Stage 1 has no neighbour on the left, so two marks are shown instead of three.
    EXPECT_THAT(shownStages(), ::testing::ElementsAre("1", "2"));
    Play("expect-hidden LeftDots\n console Stage 99\n wait 4\n expect-visible LeftDots\n expect-visible Skull");
    EXPECT_THAT(shownStages(), ::testing::ElementsAre("98", "99", "100"));
}

TEST_F(WorldScreenTest, GoldGrantedElsewhereIsCountedAsItFliesIn) {
    User().gold_inf = 5100;
    // Of the 5,100 owned, 5,000 are still flying in, so the counter starts at 100 and climbs to
    // the full sum.
    State().SetEffectInfinite(5000);
    Find<UIStageWorldBattle>()->OnEnter();
    Play("expect-text TextGold 100\n wait 3\n expect-text TextGold 5,100");
}

TEST_F(WorldScreenTest, FairyGoldIsPaidOnceAndOnlyWhenTaken) {
    CatchFairy(eFairyBoosterType::Gold, eFairyRewardType::Free);
    // Leaving the popup with the back key gives up the reward and sends the fairy away.
    Play("key escape\n wait 3\n expect-hidden Fairy");
    EXPECT_TRUE(User().gold_inf.IsEmpty());

    CatchFairy(eFairyBoosterType::Gold, eFairyRewardType::Free);
    Play("expect-text TextAbilityEffect Get 120 gold.\n tap ButtonOk\n wait 4\n expect-text TextGold 120");
}

// Eight lines in turbo at a boss: the damage numbers spread so that each overlaps at most a couple of others, and none
// hides the monster's name or bar.
TEST_F(WorldScreenTest, DamageNumbersAtACrowdedBossReadAndLeaveItsNameAndBarClear) {
    constexpr int kMostOverlapped = 3;
    constexpr float kOverlapShare = 0.3f;
    Play("console UnlockFactoryLineAll 1\n console UserLevel 250");
    Play("tap ButtonBooster\n wait 0.5\n tap AdBtn\n until UIBoosterSuccess 30\n wait 3.2\n key escape");
    Play("console Stage 140\n until GoStop 300\n wait 1");
    const Node* root = Scene::Current().Root();
    const Rect name = root->Find("TextBossName")->WorldRect();
    const Rect bar = root->Find("SliderMonsterHP")->WorldRect();
    int most = 0, labels = 0;
    // Forty samples 0.1 s apart cover four seconds of battle.
    for (int frame = 0; frame < 40; ++frame) {
        Play("wait 0.1");
        // As a player sees them.
        Looks::Settle();
        std::vector<Rect> shown;
        for (const char* offset : {"OffsetDamageTextEffect", "OffsetCriticalDamageTextEffect"}) {
            for (const Text* label : root->Find(offset)->GetComponentsInChildren<Text>()) {
                // Labels that have almost faded out are skipped, since they no longer hide
                // anything.
                if (label->ActiveInHierarchy() && label->GetColor().a > 0.1f) shown.push_back(label->WorldBounds());
            }
        }
        labels = std::max(labels, static_cast<int>(shown.size()));
        for (const Rect& rect : shown) {
            EXPECT_FALSE(rect.Overlaps(name) || rect.Overlaps(bar));
            // Overlap is measured against the smaller of the two labels: for areas of 5000 and
            // 1000, more than 300 shared counts. Comparing addresses leaves out the label itself,
            // which works because both references point into the same vector.
            const auto isOverlapped = [&rect, kOverlapShare](const Rect& other) {
                const Rect both = rect.Intersection(other);
                const float smaller = std::min(rect.Width() * rect.Height(), other.Width() * other.Height());
                return &other != &rect && !both.IsEmpty() && both.Width() * both.Height() > kOverlapShare * smaller;
            };
            most = std::max(most, static_cast<int>(std::ranges::count_if(shown, isOverlapped)));
        }
    }
    // Without enough labels at one moment, the limit on overlaps would hold for no good reason.
    EXPECT_GT(labels, 8);
    EXPECT_LE(most, kMostOverlapped);
}

// Over the scrolled factory the gold counter and the booster button stand in a solid band under the top bar, which
// takes the taps there; over the battlefield at rest the band is clear and lets the taps through to the sky.
TEST_F(WorldScreenTest, TheCountersStandInABandOfTheirOwnOverTheScrolledFactory) {
    Play("console UnlockFactoryLineAll 1");
    const auto* band = Find<UIHudBand>();
    ASSERT_TRUE(band);
    const auto liesInBand = [band](std::string_view path) {
        const Rect rect = Scene::Current().Root()->Find(path)->WorldRect();
        const Rect within = band->GetNode()->WorldRect();
        // Two opposite corners are enough, as the rectangles are aligned to the axes.
        return within.Contains(rect.min) && within.Contains(rect.max);
    };
    EXPECT_EQ(band->Solidity(), 0);
    EXPECT_FALSE(band->GetNode()->IsTouchTarget());
    // Two upward drags, each with a second to come to rest, scroll the factory far enough for the
    // band to be fully solid.
    Play("drag 540 1800 540 600\n wait 1\n drag 540 1800 540 600\n wait 1");
    EXPECT_EQ(band->Solidity(), 1);
    EXPECT_TRUE(band->GetNode()->IsTouchTarget());
    EXPECT_TRUE(liesInBand("TransGold"));
    EXPECT_TRUE(liesInBand("ButtonBooster"));
}

// At every moment of her crossing, a player with a mouse who clicks where she was seen a moment ago catches her.
TEST_F(WorldScreenTest, AMouseClickWhereTheFairyWasAMomentAgoCatchesHer) {
    constexpr float kEyeToHandSeconds = 1.5f;
    constexpr float kClickSeconds = 0.1f;
    constexpr float kEdge = 60;
    int tries = 0;
    // Tries 27 moments, from 1.5 to 14.5 s after she appears, each with a fairy of its own.
    for (float seen = 1.5f; seen < 15; seen += 0.5f) {
        Send(EventMessage::Create(eMessage::OnApperFairyBooster).SetInt(eFairyBoosterType::Mp, eFairyRewardType::Ads));
        const Node* fairy = Scene::Current().Root()->Find("Fairy");
        Play(Format("wait {0}", seen));
        // The aim is fixed before the wait below, so the click lands where she was 1.5 s earlier
        // and not where she is now.
        const Vec2 aim = Screen::WorldToScreen(fairy->WorldRect().Center());
        // Moments when she is off the screen or within 60 of its sides are left out, as a player
        // could not fairly aim at her there.
        if (aim.x > kEdge && aim.x < Screen::Size().x - kEdge) {
            ++tries;
            Play(Format("wait {0}", kEyeToHandSeconds));
            Input::QueuePointerMove(aim);
            Input::QueuePointerDown(aim);
            Play(Format("wait {0}", kClickSeconds));
            Input::QueuePointerUp(aim);
            // The release is only queued, so one more step is needed before the popup can be
            // checked.
            Game().Step();
            EXPECT_TRUE(UIPopupManager::Instance()->IsPopup<UIFairyRewardPopup>()) << "seen after " << seen << " s";
            UIPopupManager::Instance()->ClearPopup();
        }
        // Lets this fairy leave, so that the next round does not find her still crossing.
        Play("wait 20");
    }
    // At least 21 of the 27 moments must have been tried, or too little of the crossing was
    // covered.
    EXPECT_GT(tries, 20);
}

TEST_F(WorldScreenTest, TheTimedFairyOffersOnlyWhatIsNotRunning) {
    // Marks both the attack and the mana booster as running, which leaves gold as the one thing to
    // offer.
    User().fairyBoosterAtk.rewardType = User().fairyBoosterMp.rewardType = eFairyRewardType::Ads;
    User().skipAdsFairy = true;
    Play("wait 90\n expect-hidden Fairy\n until Fairy 15\n wait 5\n tap Fairy\n wait 0.5\n tap ButtonAds\n wait 4");
    Play("expect-text TextGold 800");
}

TEST_F(WorldScreenTest, AManaBoosterResumedAfterAModeStillPays) {
    User().mp = 0;
    User().fairyBoosterMp.rewardType = eFairyRewardType::Ads;
    // Coming back from a raid is what makes the restart message resume the booster.
    State().PrevGameState = eGameState::Raid;
    Send(eMessage::OnRestartComplete);
    EXPECT_FALSE(Find<UIEffectBoosterFever>());
    Play("wait 21");
    EXPECT_GT(User().mp, 10);
    // After 21 s the booster has paid its mana and run out, so its type is cleared.
    EXPECT_EQ(User().fairyBoosterMp.rewardType, eFairyRewardType::None);
}

TEST_F(WorldScreenTest, AnAttackBoosterGoesOnAfterARelaunch) {
    CatchFairy(eFairyBoosterType::Atk, eFairyRewardType::Free);
    // The relaunch comes 20 s into the booster. It must still work 2 s after the start and be over
    // 14 s later.
    Play("tap ButtonOk\n until UIEffectBoosterFever 1\n wait 20\n relaunch\n start\n wait 2");
    EXPECT_GT(State().GetFairyAtkEffectValue(), 0);
    Play("wait 14");
    EXPECT_EQ(User().fairyBoosterAtk.rewardType, eFairyRewardType::None);
}

TEST_F(WorldScreenTest, TheGoldPocketPaysForAVideoOrGoesAway) {
    Send(EventMessage::Create(eMessage::OnGoldPocket).SetData(Vec2{2, 3}));
    // An untouched pocket is still there at 29 s, gone by 31 s, and pays nothing.
    Play("wait 29\n expect-visible UIGoldPocket\n wait 2\n expect-hidden UIGoldPocket\n expect-text TextGold 0");

    Send(EventMessage::Create(eMessage::OnGoldPocket).SetData(Vec2{2, 3}));
    Play("tap UIGoldPocket\n wait 12\n expect-hidden UIGoldPocket\n expect-text TextGold 600");
}

TEST_F(WorldScreenTest, TheBoosterIconFollowsALoadedGame) {
    User().boosterGold = {};
    User().boosterGold.endTime = UtilTime::Now().AddSeconds(5);
    Send(eMessage::OnCloudLoadSuccess);
    // The loaded booster has 5 s left, so the icon must change from enabled to the notice within
    // 5.5 s.
    Play("expect-visible ButtonBooster/Enable\n expect-hidden ButtonBooster/NoticeIcon\n wait 5.5");
    Play("expect-hidden ButtonBooster/Enable\n expect-visible ButtonBooster/NoticeIcon");
}

TEST_F(WorldScreenTest, TheGearRateIsTheSumOfWhatStillRuns) {
    for (const auto& [rate, seconds] : {std::pair{5, 2}, {10, 4}, {50, -1}}) AddBoost(rate, seconds);
    User().unlimitGear = true;
    Send(eMessage::OnGearBooster);
    // The unlimited gear adds 2 and the boost that has already ended adds nothing. At the start
    // that makes 5 + 10 + 2 = 17, after 2.4 s 10 + 2 = 12, and after 4.8 s just 2.
    for (const int rate : {17, 12, 2}) {
        EXPECT_EQ(GearBoosterDataExtensions::GetGearRate(User()), rate);
        Play("wait 2.4");
    }
}

// Twenty minutes away from a boost with one minute left: the token's countdown finds the end at the first frame back,
// and the token renews a few frames later. The gold rate drops at once, and the time never shows below nothing.
TEST_F(WorldScreenTest, ABoostThatEndsWhileAwayStopsPayingAndShowsNoTimeBelowNothing) {
    AddBoost(5, 60);
    Send(eMessage::OnGearBooster);
    Play("wait 0.5\n expect-visible Token/TextTime");
    EXPECT_EQ(GearBoosterDataExtensions::GetGearRate(User()), 5);

    Play("away 1200");
    EXPECT_EQ(GearBoosterDataExtensions::GetGearRate(User()), 0);
    for (int frame = 0; frame < 20; ++frame) {
        // Looks for a quoted text that begins with a minus sign. Twenty short waits cover both the
        // first frame back and the token's later renewal.
        EXPECT_THAT(Play("wait 0.02\n tree Token"), ::testing::Not(::testing::HasSubstr("\"-"))) << frame;
    }
    Play("expect-hidden Token/TextTime");
}

// Ten minutes away from a boost with half an hour left: at the first frame back the token shows the twenty minutes
// left, not the time from before the absence that its next check, ten frames on, would mend.
TEST_F(WorldScreenTest, TheTokenShowsTheTimeLeftAtTheFirstFrameBackFromAnAbsence) {
    const GearBoosterData& booster = AddBoost(5, 1800);
    Send(eMessage::OnGearBooster);
    Play("wait 0.5");
    Play("away 600");
    // The expected text is worked out after the absence, from the same booster, so it holds the
    // twenty minutes left.
    Play("expect-text Token/TextTime " + GearLooks::TimeLeftText(booster));
}

// A cloud copy saved before the boost began: after the load the token shows the copy's gears, which run none.
TEST_F(WorldScreenTest, ACloudLoadPutsTheCopysGearsOnTheToken) {
    // The save must come before the boost is added, so that the cloud copy holds no gears.
    Play("tap ButtonOption\n wait 0.4\n tap ButtonCloudSave\n until UIAlertIconPopup\n wait 0.4\n tap ButtonYes");
    Play("until UIAlertPopup\n wait 0.4\n tap UIAlertPopup/ButtonOk\n wait 0.3\n key escape\n wait 0.5");
    AddBoost(5, 600);
    Send(eMessage::OnGearBooster);
    Play("wait 0.5\n expect-visible Token/TextTime");

    Play("tap ButtonOption\n wait 0.4\n tap ButtonCloudLoad\n until UICloudLoadPopup\n wait 0.4\n tap GoButtonLoad");
    Play("wait 0.4\n tap ButtonYes\n wait 2.5\n expect-hidden UIOptionPopup");
    // The load replaces the user's data, so the boost added after the save no longer counts.
    EXPECT_EQ(GearBoosterDataExtensions::GetGearRate(User()), 0);
    Play("expect-hidden Token/TextTime");
}

}  // namespace
