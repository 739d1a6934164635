// Each skill, cast by a tap on the world's skill bar.
#include "battle/allies/UnitEldorado.h"
#include "battle/allies/UnitRoboking.h"
#include "battle/allies/UnitZombie.h"
#include "battle/attacks/AttackTest.h"
#include "battle/skills/SkillManager.h"
#include "core/bus/EventManager.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"
#include "flow/GameManager.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/particles/UIParticleKinds.h"

#include "TableKeys/Skill.h"

namespace {

using namespace TableKeys;

constexpr int kMonsterHp = 900'000;

// Casts go through the real slot button, so equipping, paying and the cool-down are exercised
// along with the skill. Most checks compare health or gold with values worked out from the skill's
// table row, not with fixed numbers.
class SkillCastTest : public AttackTest {
protected:
    // The key has to exist in the table, as the result is dereferenced unchecked.
    static const TableSkillData& Row(std::string_view key) { return *DataManager::GetTableSkillData(key); }
    static float Gold() { return static_cast<float>(User().gold_inf); }

    static void Equip(std::string_view key, int level = 1) {
        SkillSlotData& slot = *User().skillSlotDataList.front();
        slot.isLock = false;
        // A new object each time, so the slot does not carry over the state of an earlier cast,
        // such as its cool-down.
        slot.skillData = std::make_shared<SkillData>(key);
        slot.skillData->level = level;
        // The slot data was changed behind the screen's back, so the world's UI is told to renew
        // itself before a tap.
        GameStateManager::Instance()->OnRenewalUIStage(eGameState::World);
    }

    void Cast(std::string_view key, int level = 1) {
        Equip(key, level);
        // Exactly the price, so that 0 afterwards proves both that the tap was accepted and that
        // the full cost was taken.
        User().mp = Row(key).mpCost;
        Play("tap Slot1");
        ASSERT_EQ(User().mp, 0);
    }

    // A factory that has power, but sends no hero to spoil a count.
    static float BuyIdleFactory() {
        FactoryLineData& line = *State().FactoryLineDataList().front();
        FactoryDataExtensions::SetPurchaseFactory(line);
        FactoryDataExtensions::InitializeMachineData(line);
        // The level is set after the machine data is initialized and before the abilities are
        // summed up, so the power returned below is that of level 20.
        line.level = 20;
        State().UpdateFactoryLineListAbility();
        return static_cast<float>(State().FactoryLineListAtk());
    }

    static void EnterBossWave() {
        // Sets the stage's state alone. The caller puts the boss in afterwards.
        Stage().currentWave = 0;
        Stage().bossType = eBossType::Stage;
        Stage().bossState = eBossState::Enter;
    }

    // A statue is broken first.
    void ExpectTheNextBattle() {
        // The first second lets a statue or successor appear. A statue is then broken, and the
        // second one gives the next monster time to come.
        Game().RunFor(1);
        if (auto* statue = Find<UnitEldorado>()) statue->SetState(UnitStateID::Die);
        Game().RunFor(1);
        EXPECT_TRUE(Monster() && !Monster()->IsDead());
        // Exactly one, so a successor spawned twice fails here.
        EXPECT_EQ(Units().GetMonsterCount(), 1);
    }

    void Kill(UnitCharacter* hero) {
        hero->SetState(UnitStateID::Die);
        // The hero has left the battle once its data is gone. Callers should not use the pointer
        // after that.
        ASSERT_TRUE(Game().RunUntil([=] { return !hero->CharacterData; }, 2));
    }
};

TEST_F(SkillCastTest, ShowersStrikeOncePerIntervalForAShareOfTheFactorysPower) {
    const float power = BuyIdleFactory();
    ASSERT_GT(power, 10);
    for (const auto key : {Skill_Matero_251010001, Skill_Frost_251010002}) {
        const UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
        const TableSkillData& row = Row(key);
        Cast(key, 3);
        // Checked while the shower is still falling. Frost must have marked the monster with its
        // abnormal state and the other shower must not.
        Game().RunFor(4);
        EXPECT_EQ(monster->AbnormalDic.Contains(row.abnormalKey), key == Skill_Frost_251010002);
        Game().RunFor(8);

        // Level 1 gives the base rate and each further level adds one increase, so level 3 adds
        // two. With a power of 100, a rate of 0.5 and an increase of 0.1, a strike would take 100
        // * 0.7 + 1 = 71.
        const float strike = power * (row.effectValueRate1 + 2 * row.IncreaseEffectValueRate1) + 1;
        // Loss divided by the size of one strike gives the number of strikes, which must match the
        // duration divided by the interval.
        EXPECT_NEAR((kMonsterHp - Hp(monster)) / strike, std::round(row.durationValue / row.atkInterval), 0.1) << key;
    }
}

TEST_F(SkillCastTest, LightningStrikesEachMonsterOnceAndGivesUpAtTheStatue) {
    // The bolt takes a share of the health: at a rate of 0.3, a monster with 1000 would keep 700.
    const float left = 1000 * (1 - Row(Skill_Lightning_251010003).effectValueRate1);
    PutMonster(eMonsterType::Normal, 1000);
    Cast(Skill_Lightning_251010003);
    Game().RunFor(2);
    EXPECT_EQ(Hp(Monster()), left);
    PutMonster(eMonsterType::Normal, 1000);
    Game().RunFor(0.2);
    // The second monster came after the cast and is struck once too. The first check, two seconds
    // after the cast, would show a repeated strike.
    EXPECT_EQ(Hp(Monster()), left);

    Cast(Skill_StatueGold_251010005);
    Play("wait 0.5\n expect-hidden Skill_Lightning");
    // The statue's health starts at the skill's duration value, so an equal value shows that the
    // lightning took nothing from it.
    EXPECT_EQ(Hp(Units().GetMonster()), Row(Skill_StatueGold_251010005).durationValue);
}

TEST_F(SkillCastTest, TheTonicWorksByChanceAndForLife) {
    PutMonster();
    std::vector<UnitCharacter*> heroes;
    for (int i = 0; i < 60; ++i) heroes.push_back(StandHero(kLeft, 1, 300));
    Cast(Skill_SuperHero_251010004);
    // The second sixty arrive after the cast, so the tonic has to reach newcomers as well as those
    // already seated.
    for (int i = 0; i < 60; ++i) heroes.push_back(StandHero(kRight, 1, 300));
    // Without a life time they do not drain away during the long run.
    for (UnitCharacter* hero : heroes) hero->CharacterData->ability.lifeTime = 0;
    Game().RunFor(Row(Skill_SuperHero_251010004).durationValue + 1);

    const auto isSuper = [](auto* hero) { return hero->CharacterData->courageType == eCharacterCourageType::Super; };
    // At even odds 30 of 60 are expected, with a standard deviation of just under 4. A margin of
    // 15 is nearly four deviations, so chance alone should hardly ever fail this. The skill is
    // over by now, so the effect must have stayed.
    EXPECT_NEAR(std::count_if(heroes.begin(), heroes.begin() + 60, isSuper), 30, 15);
    EXPECT_NEAR(std::count_if(heroes.begin() + 60, heroes.end(), isSuper), 30, 15);
    // The skill listens for arriving heroes while it runs and must have unsubscribed at its end.
    EXPECT_TRUE(Units().onEnterBattleCharacter.IsEmpty());
}

TEST_F(SkillCastTest, InvincibilityCoversLateComersAndEndsForAll) {
    PutMonster();
    UnitCharacter* early = StandHero(kLeft, 1, 300);
    Cast(Skill_Invincible_251010010);
    UnitCharacter* late = StandHero(kRight, 1, 300);
    // Back to full health and with no life time to drain it, so that a loss can be put down to the
    // attack.
    SetHp(early, kHeroHp);
    early->CharacterData->ability.lifeTime = 0;

    for (const bool isOver : {false, true}) {
        MonsterFires("111020017", eMonsterAttackType::All);
        // The first round is fired under protection, and this wait also runs the skill out, so the
        // second round meets heroes without it.
        Game().RunFor(Row(Skill_Invincible_251010010).durationValue + 1);
        EXPECT_EQ(Hp(early) < kHeroHp, isOver);
        EXPECT_EQ(Hp(late) < kHeroHp, isOver);
    }
}

TEST_F(SkillCastTest, FoodHealsInWholeHelpingsBeyondFullHealth) {
    PutMonster();
    const UnitCharacter* hero = StandHero(kLeft, 2, 385);
    Cast(Skill_FoodHP_251010008);
    // Each helping waits its turn before it is thrown.
    Game().RunFor(0.06);
    // Nothing has been thrown after 0.06 seconds, but something has after 0.12.
    EXPECT_EQ(Find<UIParticleItemSprite>(), nullptr);
    Game().RunFor(0.06);
    EXPECT_NE(Find<UIParticleItemSprite>(), nullptr);
    Game().RunFor(11);

    // Health above the full amount, measured in helpings: at a rate of 0.1, a hero at 130 % has
    // had three. The result must be close to a whole number.
    const float helpings = (Hp(hero) / kHeroHp - 1) / Row(Skill_FoodHP_251010008).effectValueRate1;
    EXPECT_GE(helpings, 1);
    EXPECT_NEAR(helpings, std::round(helpings), 0.01);
}

TEST_F(SkillCastTest, TheRobotPunchesForDoubleAndLeavesOnTime) {
    const TableSkillData& row = Row(Skill_SupportUnit_251010006);
    const float punch = 2 * BuyIdleFactory() * row.effectValueRate1;
    // Several casts, so that it comes to both of its places.
    for (int cast = 0; cast < 4; ++cast) {
        const UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
        Cast(row.Key);
        ASSERT_TRUE(Game().RunUntil([=] { return Hp(monster) < kMonsterHp; }, 3));
        EXPECT_NEAR(kMonsterHp - Hp(monster), punch, 1);
        // The first punch took up to three seconds, so this ends no later than the robot's time
        // does. The three seconds allowed below then cover the rest.
        Game().RunFor(row.durationValue - 3);
        EXPECT_TRUE(Find<UnitRoboking>());
        EXPECT_GT(kMonsterHp - Hp(monster), 7 * punch);
        EXPECT_TRUE(Game().RunUntil([] { return !Find<UnitRoboking>(); }, 3));
    }
}

TEST_F(SkillCastTest, ARobotIsNotSentAwayByTheTimerOfOneThatARestartRemoved) {
    Cast(Skill_SupportUnit_251010006);
    Game().RunFor(10);
    GameManager::Instance()->OnRestartGame(eGameState::World, {});
    PutMonster();
    Game().RunFor(1);
    Cast(Skill_SupportUnit_251010006);
    // A timer surviving from the first cast would be eleven seconds ahead of this robot's own, and
    // would take it away early.
    Game().RunFor(10);
    EXPECT_TRUE(Find<UnitRoboking>());
}

TEST_F(SkillCastTest, AZombieRisesDropsToTheGroundFightsAndRots) {
    const float claw = BuyIdleFactory() * Row(Skill_ZombieUnit_251010009).effectValueRate2;
    UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
    // The top floor, so that the fall to the ground can be seen: the zombie rises at a height of 4
    // and fights at 0.
    UnitCharacter* hero = StandHero(kRight, 3, 400);
    hero->CharacterData->ability.lifeTime = 10;
    Cast(Skill_ZombieUnit_251010009);
    Kill(hero);

    const UnitZombie* zombie = Find<UnitZombie>();
    ASSERT_TRUE(zombie);
    EXPECT_NEAR(zombie->Position().y, 4, 0.01);
    ASSERT_TRUE(Game().RunUntil([=] { return Hp(monster) < kMonsterHp; }, 6));
    EXPECT_NEAR(zombie->Position().y, 0, 0.01);
    EXPECT_NEAR(kMonsterHp - Hp(monster), claw, 1);

    // A hit interrupts it, but it goes on.
    const float before = Hp(zombie);
    Find<UnitZombie>()->OnDamage(Blow(1));
    EXPECT_LT(Hp(zombie), before);
    // Full health again, so that the next loss proves a fresh attack after the interruption.
    SetHp(monster, kMonsterHp);
    EXPECT_TRUE(Game().RunUntil([=] { return Hp(monster) < kMonsterHp; }, 3));
    // It has to go by itself, with no further blow.
    EXPECT_TRUE(Game().RunUntil([] { return !Find<UnitZombie>(); }, 8));
}

TEST_F(SkillCastTest, EachFallenHeroPaysOnceAndOnlyWhileTheInsuranceRuns) {
    const TableSkillData& row = Row(Skill_GhostGold_251010007);
    const float payout = static_cast<float>(InfiniteDataManager::GetMonsterGold(1)) * row.effectValueRate1;
    PutMonster();
    // Measures the gold that one death brings in. The four seconds give the payout time to arrive.
    const auto goldForADeath = [&] {
        const float before = Gold();
        Kill(StandHero(kLeft, 1, 300));
        Game().RunFor(4);
        return Gold() - before;
    };

    // The second cast meets the first, as after a pause longer than the cool-down.
    Cast(row.Key);
    Game().RunFor(2);
    // The first insurance is still running, so if both stayed active the death would pay twice.
    Cast(row.Key);
    EXPECT_NEAR(goldForADeath(), payout, 0.01);
    // A full duration from here takes the second cast past its end as well, since more than four
    // seconds have already gone by.
    Game().RunFor(row.durationValue);
    EXPECT_EQ(goldForADeath(), 0);
}

TEST_F(SkillCastTest, TheStatuePaysForEveryChipAndThenTheBossComesAgain) {
    // The statue's health is counted in chips, and the duration value says how many it has.
    const int chips = SaturateCast<int>(Row(Skill_StatueGold_251010005).durationValue);
    EnterBossWave();
    PutMonster(eMonsterType::Boss);
    const float before = Gold();
    Cast(Skill_StatueGold_251010005);
    Play("wait 2\n expect-hidden GoStop\n expect-hidden SliderBossCoolTime");
    UnitEldorado* statue = Find<UnitEldorado>();
    ASSERT_EQ(Units().GetMonster(), statue);
    // Appearing must not pay anything by itself. Gold comes from the chips knocked off below.
    EXPECT_EQ(Gold(), before);

    HeroFires(StandHero(kLeft, 3, 480, eClassType::Bow), "111010003");
    Game().RunFor(1);
    statue->OnDamage(kPlenty, "", true);
    // The arrow and the direct blow together cost three chips, however large the damage was.
    EXPECT_EQ(Hp(statue), chips - 3);
    int paidChips = 3;
    // Each blow here takes one chip, and the statue dies with one left. With 10 chips, 7 remain
    // after the first 3, six more blows bring it down, and 9 have been paid for.
    for (; !statue->IsDead(); ++paidChips) statue->OnDamage(Blow(kPlenty));
    // A blow on the broken statue must pay nothing more.
    statue->OnDamage(Blow(kPlenty));
    Game().RunFor(4);

    const auto reward = static_cast<float>(GameData_User_Extensions::GetCurrentStageMonsterGold(User()));
    EXPECT_EQ(paidChips, chips - 1);
    EXPECT_NEAR(Gold() - before, reward * static_cast<float>(paidChips), 0.1);
    ASSERT_TRUE(Monster());
    EXPECT_EQ(Monster()->MonsterData->monsterType, eMonsterType::Boss);
}

TEST_F(SkillCastTest, AnySkillCastOnADyingMonsterPaysAndCountsThatKillOnce) {
    for (const TableSkillData& row : DataManager::GetTableSkillData()) {
        SCOPED_TRACE(row.Key);
        Stage().currentWave = 1;
        // Starting from zero lets the experience be compared exactly with that of one monster.
        User().exp_inf = {};
        // A copy, because the monster is gone by the time its gold and experience are worked out.
        const MonsterData monster = *PutMonster()->MonsterData;
        const float before = Gold();
        Play("console MonsterKill");
        Cast(row.Key);
        // Its successor must outlast the skill's strikes.
        ASSERT_TRUE(Game().RunUntil([&] { return Units().IsMonster() && !Units().GetMonster()->IsDead(); }, 1));
        // If the skill killed the successor too, a second reward and another wave would be
        // counted.
        SetHp(Units().GetMonster(), kPlenty);
        Game().RunFor(1);
        // Ends the skill before the next row, so its strikes cannot reach into the following
        // round.
        SkillManager::Instance()->OnClear();
        ExpectTheNextBattle();

        EXPECT_NEAR(Gold() - before, static_cast<float>(MonsterDataExtensions::GetGold(monster, eAddGoldType::All)),
                    0.01);
        EXPECT_EQ(User().exp_inf, MonsterDataExtensions::GetExp(monster));
        // One step up from 1, so the kill was counted neither twice nor not at all.
        EXPECT_EQ(Stage().currentWave, 2);
    }
}

TEST_F(SkillCastTest, TheStatueTurnsTheWorldGoldenOnlyWhenItIsPaidFor) {
    Equip(Skill_StatueGold_251010005);
    // One point short of the price, so the tap must change nothing.
    User().mp = Row(Skill_StatueGold_251010005).mpCost - 1;
    Play("tap Slot1\n expect-hidden GoEldoradoSkin");
    Cast(Skill_StatueGold_251010005);
    Play("expect-visible GoEldoradoSkin");
    ExpectTheNextBattle();
    Play("expect-hidden GoEldoradoSkin");
}

TEST_F(SkillCastTest, NoSkillStallsTheBattleWhenTheBossRunsOutOfTime) {
    for (const TableSkillData& row : DataManager::GetTableSkillData()) {
        // Seconds before the boss's time runs out. The negative value makes the run below go 0.1
        // seconds past the end, so the cast falls into the change of monsters.
        for (const float castBeforeTheEnd : {2.0f, -0.1f}) {
            // The statue sends a living boss away, to come again.
            if (row.Key == Skill_StatueGold_251010005 && castBeforeTheEnd > 0) continue;
            SCOPED_TRACE(row.Key);
            EnterBossWave();
            const UnitMonster* boss = PutMonster(eMonsterType::Boss);
            const float before = Gold();
            Game().RunFor(MonsterDataExtensions::GetLifeTime(*boss->MonsterData) - castBeforeTheEnd);
            Cast(row.Key);
            Game().RunFor(2);

            ExpectTheNextBattle();
            EXPECT_EQ(Stage().bossState, eBossState::Fail);
            // A boss that ran out of time pays nothing, whatever was cast.
            EXPECT_EQ(Gold(), before);
            SkillManager::Instance()->OnClear();
        }
    }
}

TEST_F(SkillCastTest, ARestartDuringAnySkillLeavesNothingBehind) {
    for (const TableSkillData& row : DataManager::GetTableSkillData()) {
        SCOPED_TRACE(row.Key);
        PutMonster();
        UnitCharacter* hero = StandHero(kLeft, 2, 400);
        // Long enough that the hero does not drain away before it is killed on purpose.
        hero->CharacterData->ability.lifeTime = 100;
        Cast(row.Key);
        Kill(hero);
        // Restarts while the skill and what the death set off may still be under way.
        Game().RunFor(1.1);

        GameManager::Instance()->OnRestartGame(eGameState::World, {});
        EXPECT_FALSE(SkillManager::Instance()->IsPlaying(row.Key));
        // Skills that listen for deaths or arrivals must have let go, or they would act on heroes
        // of the new game.
        EXPECT_TRUE(Units().onDeadCharacter.IsEmpty() && Units().onEnterBattleCharacter.IsEmpty());
        EXPECT_EQ(SpawnManager::SkillPool()->SpawnedCount() + SpawnManager::UnitPool()->SpawnedCount(), 0);
        // The restart clears the cool-down as well.
        EXPECT_TRUE(GameData_SkillData_Extensions::IsAvailable(*User().skillSlotDataList.front()->skillData));

        Game().RunFor(4);
        ASSERT_TRUE(Monster());
        // Full health after four seconds shows that no strike from before the restart reached the
        // new monster.
        EXPECT_EQ(Monster()->Ability().hp, Monster()->Ability().maxHP);
        EXPECT_EQ(SpawnManager::EffectPool()->SpawnedCount(), 0);
    }
}

TEST_F(SkillCastTest, ACaughtFairysManaComesPointByPoint) {
    User().mp = 0;
    EventManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::OnApperFairyBooster).SetInt(eFairyBoosterType::Mp, eFairyRewardType::Free));
    Play("wait 9\n tap Fairy\n wait 0.5\n tap ButtonOk\n until SliderMpBooster 3");
    const int total = GameData_User_Extensions::GetMpRecovery(User());
    const float seconds = State().GetFairyMpDuration();

    Game().RunFor(seconds / 2);
    Play("expect-visible SliderMpBooster");
    // Half the time gives half the mana. The integer division and the timing of the points are
    // covered by the margin of 1.
    EXPECT_NEAR(User().mp, total / 2, 1);
    // This goes half a duration past the end, so mana that kept on coming would exceed the total.
    Game().RunFor(seconds);
    Play("expect-hidden SliderMpBooster");
    EXPECT_EQ(User().mp, total);
}

}  // namespace
