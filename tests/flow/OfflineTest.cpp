/*
 * Checks what a time away brings, first in the rules and then in the running game. The rule tests
 * set the end times of boosters relative to offlineTime and compare factors and counts worked out
 * by hand. The others go away through the script and look at the user data, the monster and the
 * reward popup on return. Gold is the part that waits for the popup's button; mana and stages are
 * there at once.
 */
#include "TableKeys/Gear.h"
#include "app/GameTest.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/CoreLinks.h"
#include "core/bus/EventMessage.h"
#include "core/time/UtilTime.h"
#include "data/state/booster/GearData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/SoundManager.h"
#include "flow/offline/OfflineManager.h"
#include "flow/offline/OfflineRules.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

constexpr float kHour = 3600;

class OfflineTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    // Counts from offlineTime, so that has to be set before this is called. Negative hours give a
    // time that had ended before the player left.
    static DateTime HoursAfterLeaving(float hours) { return User().offlineTime.AddSecond(hours * kHour); }

    // Leaves at once, as the game's own stamp may be some seconds old.
    void Away(int seconds) {
        User().offlineTime = UtilTime::Now();
        Play("away " + std::to_string(seconds));
    }

    // What the rules pay for two hours.
    static Infinite GoldForTwoHours() {
        // A copy takes the changed times, so the running game's own stay as they are.
        UserData user = User();
        user.offlineTime = user.latestTime = UtilTime::Now().AddHours(-2);
        return GameData_User_Extensions::GetOfflineRewardGold(user, GameData_User_Extensions::GetOfflineStage(user));
    }
};

TEST_F(OfflineTest, TheGoldBoosterCountsForItsShareOfTheTime) {
    // Over four hours away, a booster that doubles the gold for one of them gives 1 + 1/4 = 1.25.
    // One with nine hours left counts for the four only and gives 2, and one that has ended gives
    // 1.
    for (const auto& [hoursLeft, factor] : {std::pair{-1.0f, 1.0f}, {1.0f, 1.25f}, {9.0f, 2.0f}}) {
        User().boosterGold.endTime = HoursAfterLeaving(hoursLeft);
        EXPECT_FLOAT_EQ(OfflineRules::GoldBoosterFactor(User(), 4 * kHour), factor) << hoursLeft;
    }
}

TEST_F(OfflineTest, GearsCountStretchByStretch) {
    const auto permanent = static_cast<float>(DataManager::GetTableGearData(TableKeys::Gear_403000001)->gearRate);
    // Rates running at the same time add up, and an hour without a gear counts as 1. With rate 3
    // for two hours and rate 2 for one, the four hours count 5, 3, 1 and 1, which averages 2.5. A
    // permanent gear runs through all four, so a rate of 4 for one hour adds 4/4 = 1 to it.
    const struct {
        std::vector<std::pair<int, float>> rateAndHours;
        bool hasPermanent;
        float factor;
    } cases[] = {
        {{}, false, 1},       {{{5, -1}}, false, 1}, {{{2, 1}}, false, 1.25f},       {{{3, 2}, {2, 1}}, false, 2.5f},
        {{{3, 9}}, false, 3}, {{}, true, permanent}, {{{4, 1}}, true, permanent + 1}};
    for (const auto& [rateAndHours, hasPermanent, factor] : cases) {
        User().unlimitGear = hasPermanent;
        User().gearBoosterDataList.clear();
        for (const auto& [rate, hours] : rateAndHours) {
            GearBoosterData& gear = *User().gearBoosterDataList.emplace_back(std::make_shared<GearBoosterData>());
            gear.rate = rate;
            gear.endTime = HoursAfterLeaving(hours);
        }
        EXPECT_FLOAT_EQ(OfflineRules::GoldGearFactor(User(), 4 * kHour), factor);
    }
}

TEST_F(OfflineTest, ASuperMergeCountsUntilItEnds) {
    using GameData_AutoMergeData_Extensions::GetDuration;
    // The faster of the two automata sets the pace outside a super merge.
    const float interval = std::min(GetDuration(*User().autoCreateData), GetDuration(*User().autoMergeData));
    User().offlineTime = User().latestTime = UtilTime::Now().AddSeconds(-1000);
    EXPECT_EQ(OfflineRules::MergeCount(User(), 1000), static_cast<int>(1000 / interval));
    User().superMergeTime = User().offlineTime.AddSecond(200);
    // During a super merge each second counts as one merge: 200 for the first 200 seconds, then
    // the usual pace for the other 800. If it outlasts the absence, the count stops at the 1000
    // seconds away.
    EXPECT_EQ(OfflineRules::MergeCount(User(), 1000), 200 + static_cast<int>(800 / interval));
    User().superMergeTime = User().offlineTime.AddSecond(2000);
    EXPECT_EQ(OfflineRules::MergeCount(User(), 1000), 1000);
}

TEST_F(OfflineTest, CreatingAndMergingTakeTurnsUntilNeitherCan) {
    // A board of three cells on which any two stones merge.
    int stones = 0;
    std::string turns;
    // Takes the place of the game states for these messages. It answers 3 when the turn is
    // impossible, on a full board or with fewer than two stones, and gives no answer when the turn
    // was taken.
    CoreLinks::Current().receivers.statesOf = [&](eGameState, EventMessage& message) {
        const bool creates = message.Id() == eMessage::OnCreateMergeStone;
        if (creates ? stones == 3 : stones < 2) return message.ResponseInt(3);
        stones += creates ? 1 : -1;
        turns += creates ? 'c' : 'm';
    };
    OfflineManager::RecursiveOfflineMerge(9, 3);
    // The board holds 1, 2, 3, 2, 1, 2, 3, 2 and 3 stones after the nine turns, which are as many
    // as were asked for.
    EXPECT_EQ(turns, "cccmmccmc");
}

TEST_F(OfflineTest, AShortAbsenceBringsNoPopup) {
    // One second short of a minute.
    Away(59);
    EXPECT_TRUE(UIPopupManager::Instance()->IsEmptyPopup());
    EXPECT_EQ(User().offlineRewardCount, 0);
}

TEST_F(OfflineTest, ManaAndStagesComeAtOnceAndGoldWithTheButton) {
    Play("console UnlockFactoryLineAll 30");
    User().stageData.bestStage = 3;
    User().level = 1;
    User().mp = 0;
    // The half minute over is lost: ten whole minutes bring 10 mana.
    Away(10 * 60 + 30);
    EXPECT_EQ(User().mp, 10);
    EXPECT_EQ(User().stageData.currentStage, 2);
    // Escape is pressed and the stage text is still expected a second later, so the key must not
    // close the popup before the gold is taken.
    Play("until GoButtonOk\n key escape\n wait 1\n expect-text UIITStage STAGE 1  ▶  2\n expect-hidden UIITPiece");
    EXPECT_EQ(User().offlineRewardCount, 1);
}

TEST_F(OfflineTest, AReturnFellsOnlyTheWorldsMonsterThoughTheCheatFellsAny) {
    Play("console UnlockFactoryLineAll 30\n wait 1");
    const auto monsterIsDead = [] {
        // There may be no monster for a moment, which counts neither as dead nor as alive.
        const BaseUnit* monster = UnitManager::Instance()->GetMonster();
        return monster && monster->IsDead();
    };
    const auto aMonsterIsAlive = [&] {
        const BaseUnit* monster = UnitManager::Instance()->GetMonster();
        return monster && !monster->IsDead();
    };
    // A raid's or a boss challenge's monster belongs to no stage, and felling it would win that fight.
    for (const eGameState mode : {eGameState::Raid, eGameState::BossChallenge}) {
        // The monster may still be dead from the round before, so a living one is awaited first;
        // otherwise the checks below would say nothing.
        ASSERT_TRUE(Game().RunUntil(aMonsterIsAlive, 10));
        // Only the mode's value is changed, without entering that state, so the monster from the
        // world stays in place for the check.
        State().CurrentGameState = mode;
        Away(3600);
        EXPECT_FALSE(monsterIsDead()) << static_cast<int>(mode);
        Play("console MonsterKill");
        EXPECT_TRUE(monsterIsDead());
        // The world's mode has to be back before the popup is handled and the next round waits for
        // a monster.
        State().CurrentGameState = eGameState::World;
        Play("until GoButtonOk\n wait 0.4\n tap GoButtonOk\n wait 1");
    }
    ASSERT_TRUE(Game().RunUntil(aMonsterIsAlive, 10));
    Away(3600);
    EXPECT_TRUE(monsterIsDead());
}

TEST_F(OfflineTest, TheAutomataWorkOnlyOnceUnlocked) {
    // The level alone does not unlock the automata: the popup shows no stones and the board stays
    // empty. The discovery step set further down does.
    User().level = 10;
    Away(3600);
    Play("until GoButtonOk\n expect-hidden StoneScrollFrame\n wait 0.4\n tap GoButtonOk");
    EXPECT_THAT(User().mergeItemList, testing::IsEmpty());

    User().discoveryMergeItemStep = 20;
    Away(3600);
    Play("until GoButtonOk\n expect-visible StoneScrollFrame");
    EXPECT_THAT(User().mergeItemList, testing::Not(testing::IsEmpty()));
    // The stones created during the absence must not leave the sound effects muted.
    EXPECT_FALSE(SoundManager::IsSoundEffectMute());
}

TEST_F(OfflineTest, ThePopupPaysWhatTheRulesSayOnceOrAfterAVideoTwice) {
    // Away from the world's screen the gold does not fly, so nothing that the battle earns comes between.
    GameStateManager::Instance()->OnChangeState(eGameState::Skill);
    for (const auto& [button, times] : {std::pair{"GoButtonOk", 1}, {"GoButtonAds", 2}}) {
        SCOPED_TRACE(button);
        // Ending one hour from now, the booster covers half of the two hours away, hence the
        // factor 1.5 below.
        User().boosterGold.endTime = UtilTime::Now().AddHours(1);
        // Worked out before leaving, from the same state that the absence starts with. The video's
        // button pays this twice.
        const Infinite due = GoldForTwoHours() * 1.5f * times;
        Away(2 * 3600);
        Play("until GoButtonOk\n wait 0.4");
        Infinite before = User().gold_inf;
        Play(std::string("tap ") + button);
        const auto isClosed = [&] {
            if (UIPopupManager::Instance()->IsEmptyPopup()) return true;
            // The condition is asked again and again while the game runs, so before ends up with
            // the gold last seen while the popup was still open.
            before = User().gold_inf;
            return false;
        };
        ASSERT_TRUE(Game().RunUntil(isClosed, 5));
        // With nothing due, the comparison below would hold even if the popup paid nothing.
        EXPECT_GT(due, 0);
        EXPECT_EQ(User().gold_inf, before + due);
        Play("wait 0.5");
    }
}

}  // namespace
