/*
 * Puts a monster on the battlefield, hurts it, lets it attack or flee, and checks what the fight
 * leaves in the shared user, stage and game state. Damage enters through OnDamage or
 * OnTouchDamage; game time then passes through Play, Step or RunUntilState before late effects
 * such as landed gold are read. PutMonster strips a new monster of its attack, so a test that
 * needs one gives it back.
 */
#include "battle/affects/AffectManager.h"
#include "battle/world/WorldBattleTest.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/state/user/eCoinType.h"
#include "flow/GameManager.h"

namespace {

constexpr std::string_view kChill = "301010001";
constexpr std::string_view kSunder = "301010002";

using MonsterTest = WorldBattleTest;

// The factors build on each other: 1000, doubled by the critical to 2000, times 1.5 for the
// element to 3000, times 5 for the action to 15,000, times 1.2 for the sunder to 18,000. The
// sunder already counts for the blow that brings it.
TEST_F(MonsterTest, CriticalsItsWeaknessTheActionAndSunderingMultiply) {
    UnitMonster* monster = PutMonster();
    AffectData blow = Blow(1000);
    const auto taken = [&] {
        // Refilled before each blow, so a loss is measured from 100,000 and earlier blows do not
        // add up.
        SetHp(monster, 100'000);
        monster->OnDamage(blow);
        return 100'000 - Hp(monster);
    };
    EXPECT_EQ(taken(), 1000);
    blow.ability.criPer = 101;
    EXPECT_EQ(taken(), 2000);
    monster->MonsterData->elementalData.Key = "300010002";
    blow.elemental.Key = "300010004";
    EXPECT_EQ(taken(), 3000);
    blow.actionKey = "205010003";
    EXPECT_EQ(taken(), 15'000);
    blow.abnormalKey = kSunder;
    EXPECT_NEAR(taken(), 18'000, 2);
    // Without this the next blow would bring the sunder again; the wait outlasts the one already
    // on the monster.
    blow.abnormalKey = {};
    Play("wait 5.2");
    EXPECT_NEAR(taken(), 15'000, 2);
}

TEST_F(MonsterTest, GoldInTheAirDoesNotLandInTheSaveThatReplacesItsOwn) {
    Play("console MonsterKill\n wait 0.1");
    // The gold must still be on its way here, or the restart would have nothing to catch.
    ASSERT_TRUE(User().gold_inf.IsEmpty());
    GameManager::Instance()->OnRestartGame(eGameState::World, [] { User().gold_inf = {}; });
    Play("wait 3");
    EXPECT_TRUE(User().gold_inf.IsEmpty());
}

TEST_F(MonsterTest, AttacksOnlyWhileHeroesAreOnTheField) {
    const UnitMonster* monster = Monster();
    SetHp(Monster(), kPlenty);
    EXPECT_FALSE(RunUntilState(monster, UnitStateID::Attack, 10));
    Field().OnUnitEnter(MakeHero());
    EXPECT_TRUE(RunUntilState(monster, UnitStateID::Attack, 1));
}

TEST_F(MonsterTest, EveryWorldMonsterReachesTheHeroesWithEachOfItsAttacks) {
    for (const TableMonsterData& row : DataManager::Instance()->TableMonsterDictionary) {
        const bool onlySpillsCoins = eMonsterType{row.monsterType} == eMonsterType::Special;
        if (onlySpillsCoins || row.worldIndex > DataManager::GetDefineInt("MAX_WORLD")) continue;
        for (const auto* action : DataManager::GetTableMonsterActionList(row.actionKeyList, 0)) {
            // The ice wall only defends.
            if (action->atkRate <= 0) continue;
            // Leftover units or affects of the attack before could hurt the new heroes and pass
            // for a hit.
            Units().DestroyAllUnit();
            AffectManager::Instance()->OnClear();
            auto* monster = SpawnManager::MonsterPool()->Spawn<UnitMonster>(row.templateName);
            Util::TransformIdentity(Field().GetNode(), monster->GetNode());
            const auto data = std::make_shared<MonsterData>(row.Key);
            data->ability.atk = 100;
            monster->OnEnter(data);
            SetHp(monster, kPlenty);

            std::vector<UnitCharacter*> heroes;
            for (int i = 0; i < 24; ++i) {
                UnitCharacter* hero = heroes.emplace_back(MakeHero(i % 4 < 2 ? eClassType::Sword : eClassType::Bow));
                Field().OnUnitEnter(hero);
                hero->SetPosition(hero->FixedPosition);
                hero->SetState(UnitStateID::Stand);
                // Hit points must not drain by themselves, since any loss below 10,000 counts as a
                // hit.
                hero->CharacterData->ability.lifeTime = 0;
                SetHp(hero, 10'000);
            }
            const auto isHurt = [](const UnitCharacter* hero) { return Hp(hero) < 10'000; };
            const auto hasStruck = [&] {
                // Being hurt counts only while this action is the current one, so another attack
                // cannot stand in for it.
                return monster->TableUnitActionData == action && std::ranges::any_of(heroes, isHurt);
            };
            // It draws its attacks at random: have it draw until this one comes up.
            do {
                monster->SetState(UnitStateID::Attack);
            } while (monster->TableUnitActionData != action);
            EXPECT_TRUE(Game().RunUntil(hasStruck, 3)) << row.resourceKey << ' ' << action->Key;
        }
    }
}

TEST_F(MonsterTest, PaysExperienceAtOnceAndGoldOnceWhenItLands) {
    UnitMonster* monster = PutMonster(eMonsterType::Special, 10);
    const Infinite gold = User().gold_inf;
    const Infinite reward = MonsterDataExtensions::GetGold(*monster->MonsterData, eAddGoldType::All);
    // The first touch takes all 10 hit points. The second finds the monster beaten and must
    // neither pay nor advance the wave again.
    monster->OnTouchDamage(10);
    monster->OnTouchDamage(10);
    EXPECT_GT(User().exp_inf, 0);
    EXPECT_EQ(User().gold_inf, gold);
    Play("wait 4");
    EXPECT_EQ(User().gold_inf, gold + reward);
    EXPECT_EQ(Stage().currentWave, 2);
}

TEST_F(MonsterTest, TheSpecialOneFleesEvenWithAnAttackDueAndPaysNothing) {
    UnitMonster* monster = PutMonster(eMonsterType::Special);
    const Infinite gold = User().gold_inf;
    SeatHero();
    ASSERT_TRUE(RunUntilState(monster, UnitStateID::Escape, 13));
    // PutMonster took the attack away; giving it back now puts one at hand in the middle of the
    // flight.
    monster->TableUnitActionData = DataManager::GetTableMonsterActionData(monster->TableUnitData->actionKeyList[0]);
    Game().Step(2);
    monster->OnTouchDamage(kPlenty);
    ASSERT_TRUE(RunUntilState(monster, UnitStateID::Die, 0.6));
    EXPECT_NEAR(std::abs(monster->Position().x), 5, 0.01);
    // A hero left on the field could beat the next monster and earn gold or another wave.
    Units().DestroyAllCharacter();
    Play("wait 3");
    EXPECT_EQ(Stage().currentWave, 2);
    EXPECT_EQ(User().gold_inf, gold);
    EXPECT_EQ(User().exp_inf, 0);
}

TEST_F(MonsterTest, ALifeCutShortByARestartDoesNotHauntTheNext) {
    UnitMonster* monster = PutMonster(eMonsterType::Special);
    Play("wait 11");
    monster->OnAbnormal(kChill);
    monster->OnAbnormal(kSunder);
    EXPECT_NEAR(monster->AnimationTimeScale, 0.6, 1e-5);
    EXPECT_NEAR(monster->AbnormalDamageRate, 1.2, 1e-5);
    ASSERT_TRUE(RunUntilState(monster, UnitStateID::Escape));
    Game().Step(5);

    GameManager::Instance()->OnRestartGame(eGameState::World, {});
    // The same object must be in use again, so that whatever its last life left behind would show
    // in the checks below.
    ASSERT_EQ(Monster(), monster);
    Play("wait 6");
    EXPECT_EQ(monster->CurrentStateID(), UnitStateID::Idle);
    EXPECT_EQ(monster->Position(), Vec2());
    EXPECT_EQ(monster->AnimationTimeScale, 1);
    EXPECT_EQ(monster->AbnormalDamageRate, 1);
}

TEST_F(MonsterTest, ARaidBossFlinchesOnceForEachShareOfItsHitPoints) {
    State().CurrentGameState = eGameState::Raid;
    UnitMonster* boss = PutMonster(eMonsterType::WorldBoss, 1000);
    const int shares = State().RaidBossHitAnimationCount;
    ASSERT_GT(shares, 1);
    int flinches = 0;
    // Nineteen blows of 50 take the boss from 1000 to 50, so it flinches through its shares
    // without dying.
    while (Hp(boss) > 50) {
        const int before = State().RaidBossHitAnimationCount;
        boss->OnDamage(Infinite(50));
        flinches += before - State().RaidBossHitAnimationCount;
        boss->SetState(UnitStateID::Idle);
    }
    EXPECT_EQ(flinches, shares);
    State().CurrentGameState = eGameState::World;
}

}  // namespace
