/*
 * Carries the first battle through waves, bosses, stages and restarts, and checks the progress,
 * backdrop and popups that result. One helper beats the current monster and waits for its
 * successor; the other repeats that from the first wave until the boss stands there. Tests write
 * stage, wave and experience straight into the shared game data to start where they need to. The
 * last test instead plays two whole games and compares their saves.
 */
#include "battle/affects/AffectManager.h"
#include "battle/world/WorldBattleSkin.h"
#include "battle/world/WorldBattleTest.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "core/time/TimerManager.h"
#include "data/state/user/UserExtensions.h"
#include "engine/routines/Routines.h"
#include "engine/tweens/Tweens.h"
#include "flow/GameManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class WorldProgressTest : public WorldBattleTest {
protected:
    // Without the experience, whose level-ups would put popups in the way.
    void BeatMonster() {
        // The successor is told by its guid, because a pool may hand out the same object again and
        // a pointer would not show the change.
        const std::string beaten = Monster()->Guid();
        Monster()->OnTouchDamage(Monster()->Ability().hp);
        User().exp_inf = {};
        ASSERT_TRUE(Game().RunUntil([&] { return Monster() && Monster()->Guid() != beaten; }, 1));
    }

    // Counts from the first wave, so currentWave must be 1 when this is called.
    void ReachBoss() {
        for (int wave = 0; wave < State().MaxWaveCount(); ++wave) BeatMonster();
        ASSERT_TRUE(MonsterDataExtensions::IsBossMonster(*Monster()->MonsterData));
    }

    // Counts the Eldorado sky and the ordinary ones alike, each active one adding 1. Two are shown
    // while one fades into the other.
    static int ShownSkies() {
        const Node* backdrop = Field().BattleSkin->GetNode();
        const Node* skies = backdrop->Find("SpriteSkys");
        int shown = backdrop->Find("SpriteEldoradoSky")->ActiveSelf();
        for (int i = 0; i < skies->ChildCount(); ++i) shown += skies->Child(i)->ActiveSelf();
        return shown;
    }
};

TEST_F(WorldProgressTest, ABossThatOutlastsItsTimeSendsThePlayerBackToTheFirstWave) {
    ReachBoss();
    Play("expect-visible UIEffectStageBossAppear\n wait 5");
    // Read only after the five seconds, when the gold of the waves before has landed; a boss that
    // outlasts its time must add nothing to it.
    const Infinite gold = User().gold_inf;
    Play("wait 29");
    EXPECT_EQ(Stage().bossState, eBossState::Fail);
    EXPECT_EQ(Stage().currentStage, 1);
    EXPECT_EQ(Stage().currentWave, 1);
    EXPECT_EQ(User().gold_inf, gold);

    ReachBoss();
    BeatMonster();
    EXPECT_EQ(Stage().currentStage, 2);
}

TEST_F(WorldProgressTest, ABossBeatenInItsLastMomentCounts) {
    ReachBoss();
    Game().RunFor(MonsterDataExtensions::GetLifeTime(*Monster()->MonsterData) - 0.1);
    BeatMonster();
    EXPECT_EQ(Stage().bestStage, 2);
}

TEST_F(WorldProgressTest, TheLookChangesEveryFiveStagesAndTheWorldAfterItsBoss) {
    // The numbers fit two looks for every hundred stages, taking turns every five. Stage 206 lies
    // in the third hundred, whose looks are 4 and 5, and 205 / 5 = 41 is odd, so it gets 5. Stage
    // 100 comes last because the world boss below is fought there.
    for (const auto& [stage, look] : {std::pair{5, 0}, {6, 1}, {11, 0}, {206, 5}, {100, 1}}) {
        Stage().currentStage = stage;
        Stage().currentWave = 1;
        State().UpdateInfiniteWorldIndex();
        BeatMonster();
        EXPECT_EQ(Field().BattleSkin->CurrentIndex(), look) << stage;
    }
    Stage().currentWave = 1;
    ReachBoss();
    EXPECT_EQ(Monster()->MonsterData->monsterType, eMonsterType::WorldBoss);
    Play("wait 1\n expect-text UIEffectWorldBossAppear/TextBossName Old Oakjaw");
    BeatMonster();
    EXPECT_EQ(Stage().currentStage, 101);
    EXPECT_EQ(Field().BattleSkin->CurrentIndex(), 2);
}

TEST_F(WorldProgressTest, ASkyThatReturnsWhileFadingOutStays) {
    WorldBattleSkin& backdrop = *Field().BattleSkin;
    backdrop.OnEnterEldorado();
    Play("wait 1");
    // One second in, the ordinary sky is still fading out when it is called back. Its old fade
    // must not switch it off later.
    backdrop.OnEnter(0);
    EXPECT_EQ(ShownSkies(), 2);
    Play("wait 3.1");
    EXPECT_EQ(ShownSkies(), 1);
    const Node* sky = backdrop.GetNode()->Find("SpriteSkys")->Child(0);
    EXPECT_TRUE(sky->ActiveSelf());
    EXPECT_EQ(sky->Alpha(), 1);
    EXPECT_FALSE(backdrop.GetNode()->Find("GoEldoradoSkin")->ActiveSelf());
}

TEST_F(WorldProgressTest, FullExperienceLevelsUpAfterTheFightAndPaysJewelsAndPieces) {
    const int jewels = User().jewel;
    // One kill away from a level. BeatMonster would not do here, as it empties the experience.
    User().exp_inf = GameData_User_Extensions::GetMaxExp(User());
    Monster()->OnTouchDamage(kPlenty);
    Play("until UIUserLevelUpPopup 1");
    EXPECT_EQ(User().level, 2);
    EXPECT_GT(User().jewel, jewels);
    EXPECT_TRUE(GameData_User_Extensions::IsNormalPieceFull(User()));
}

TEST_F(WorldProgressTest, APopupWaitingHiddenForItsTurnDoesNotHoldBackALevelUp) {
    UIPopupManager& popups = *UIPopupManager::Instance();
    popups.AddPopup<UIAlertPopup>()->OnBuild();
    popups.AddCachedSinglePopup<UIAlertPopup>();
    // Closing the first alert leaves the second in the list but not on show: one popup counted,
    // none current.
    popups.CurrentPopup()->ClosePopup();
    ASSERT_EQ(popups.CurrentPopup(), nullptr);
    ASSERT_EQ(popups.GetPopupCount(), 1);

    User().exp_inf = GameData_User_Extensions::GetMaxExp(User());
    Monster()->OnTouchDamage(kPlenty);
    Play("until UIUserLevelUpPopup 1");
    EXPECT_EQ(User().level, 2);
}

TEST_F(WorldProgressTest, FlagsCountDownTheFairysAttackBoost) {
    FairyBoosterData& boost = *State().GetFairyBoosterData(eFairyBoosterType::Atk);
    boost.rewardType = eFairyRewardType::Free;
    boost.duration = 65.5f;
    TimerManager::Instance()->SetTimerRuntime(boost.Key, 0, 1)->OnBuild();
    EventManager::Instance()->OnEventBattle(eMessage::OnFairyAtkBoosterEffect);
    Play("wait 0.2\n expect-text FlagLeft 1:05\n wait 1\n expect-hidden FlagLeft");
}

TEST_F(WorldProgressTest, RestartsAtAnyMomentOfAFightLeaveNothingBehind) {
    // Neither a notice mark coming up nor the fairy may add a motion of their own.
    Play("console Gold 1000000");
    GameData_User_Extensions::SetNormalPieceFull(User());
    EventManager::Instance()->OnEvent(eGameState::Merge, eMessage::OnRenewalMergePiece);
    // Restarts, checks that the pools are back to a lone monster, and returns how many tweens,
    // routines and timers exist five seconds later. Effects are checked only after the wait, which
    // gives them time to finish.
    const auto settle = [this] {
        GameManager::Instance()->OnRestartGame(eGameState::World, {});
        TimerManager::Instance()->StopTimer("fairyAppearTimer");
        EXPECT_EQ(SpawnManager::UnitPool()->SpawnedCount(), 0);
        EXPECT_EQ(SpawnManager::MonsterPool()->SpawnedCount(), 1);
        EXPECT_EQ(SpawnManager::AffectPool()->SpawnedCount() + SpawnManager::BulletPool()->SpawnedCount(), 0);
        EXPECT_TRUE(State().CharacterDataDic.empty());
        EXPECT_EQ(Field().BattleLeftZone->GetExistsCount() + Field().BattleRightZone->GetExistsCount(), 0);
        Play("wait 5");
        EXPECT_EQ(Units().GetMonsterCount(), 1);
        EXPECT_EQ(SpawnManager::EffectPool()->SpawnedCount(), 0);
        return std::tuple{Tweens::PlayingCount(), Routines::Count(), TimerManager::Instance()->Count()};
    };
    const auto [tweens, routines, timers] = settle();

    // Sixteen restarts, after 20 to 215 frames, each catch the eight heroes at another point of
    // their entrance or fight.
    for (int frames = 20; frames < 220; frames += 13) {
        SCOPED_TRACE(frames);
        Stage().currentWave = 1;
        User().exp_inf = {};
        for (int classType = 1; classType <= 8; ++classType) {
            UnitCharacter* hero = MakeHero(eClassType{classType});
            Field().OnUnitEnter(hero);
            hero->DramaticSuperHeroEffect();
        }
        Game().Step(frames);
        const auto [tweensLeft, routinesLeft, timersLeft] = settle();
        // The first restart, before any hero was added, sets the limit; fewer is fine.
        EXPECT_LE(tweensLeft, tweens);
        EXPECT_LE(routinesLeft, routines);
        EXPECT_LE(timersLeft, timers);
    }
}

TEST_F(WorldProgressTest, ARunningFactoryRefillsTheFieldAfterEveryRestart) {
    Play("console UnlockFactoryLineAll 1\n console UserLevel 250\n console Stage 400");
    for (const double seconds : {22.0, 23.3, 24.9}) {
        Game().RunFor(seconds);
        EXPECT_FALSE(Units().CharacterBattleGuidList.empty());
        GameManager::Instance()->OnRestartGame(eGameState::World, {});
        EXPECT_TRUE(Units().CharacterBattleGuidList.empty());
        Play("wait 1");
        // Units or data kept from before the restart would push these counts above the number of
        // heroes in the factory list.
        EXPECT_EQ(SpawnManager::UnitPool()->SpawnedCount(), std::ssize(Units().CharacterFactoryGuidList));
        EXPECT_EQ(State().CharacterDataDic.size(), Units().CharacterFactoryGuidList.size());
    }
}

using ReplayTest = GameTest;

// Each call of saveAfter starts, plays and quits a whole game, so the two may run in either order.
// They differ only in how the three seconds in the middle pass.
TEST_F(ReplayTest, TheSameSeedGivesTheSameSaveWithAndWithoutDrawing) {
    const auto saveAfter = [this](const std::string& passTime) {
        Play("start\n console UnlockFactoryLineAll 20\n console UserLevel 250\n wait 28\n" + passTime + "\n wait 25");
        // Two games that got nowhere would also match, so some progress is required first.
        EXPECT_GT(DataManager::StageData().currentStage, 1);
        std::string save = State().SaveToCloudJson();
        Quit();
        return save;
    };
    options.size = {135, 270};
    EXPECT_EQ(saveAfter("wait 3"), saveAfter("profile 3"));
}

}  // namespace
