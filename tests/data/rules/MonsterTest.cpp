/*
 * Follows the strength, pay, attack side and time limit of one monster through world, raid and
 * boss fights. The results depend on shared state as much as on the monster, so each test sets
 * stage, raid level, boss state or game mode before it asks. Growth is checked both on the
 * precomputed stages and just past the last one, where it has to go on at the same rate.
 */
#include <set>

#include "Numbers.h"
#include "data/DataTest.h"
#include "data/state/unit/MonsterData.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/InfiniteDataManager.h"

namespace {

using namespace MonsterDataExtensions;

class MonsterTest : public DataTest {
protected:
    MonsterTest() {
        Rows("Monster",
             "Key|hpRate|atkRate|goldRate|expRate|pieceDropPer\n"
             "slime|2|4|3|1|0");
        Rows("MonsterAction",
             "Key|attackType\n"
             "swipe|198\n"
             "spit|64\n"
             "stomp|16");
        Define("MONSTER_STANDARD_HP_DEFAULT", 10);
        DefineList("MONSTER_STANDARD_HP_STAGE_LIST", "4,6");
        // Rate 2 leads up to stage 3, and rate 3 applies from stage 4 on, also past the last
        // listed stage. Stage 5 thus stands at 10 * 2 * 2 * 3 * 3 = 360.
        DefineList("MONSTER_STANDARD_HP_RATE_LIST", "2,3");
        Define("MONSTER_STANDARD_ATK_MULTI", 0.25f);
        Define("MONSTER_STANDARD_GOLD_DEFAULT", 5);
        Define("MONSTER_STANDARD_GOLD_POW", 2);
    }

    // Type and state are set together, since a test may switch from one kind of boss to another
    // while the fight is still entered.
    static void EnterBoss(eBossType type) {
        User().stageData.bossType = type;
        User().stageData.bossState = eBossState::Enter;
    }

    static constexpr int kLastStage = InfiniteDataManager::kStageCount;

    // Members are built before the constructor body adds the rows, so the monster can hold its key
    // at this point but no values from the table.
    MonsterData slime{"slime"};
};

TEST_F(MonsterTest, WorldMonstersGrowTheSameOnAndBeyondTheCurve) {
    DefineList("BOSS_HP_RATE_LIST", "1,1,5,1,1");
    Start();
    User().stageData.currentStage = 7;
    constexpr double kStandard = 10 * 2 * 2 * 3 * 3 * 3 * 3;
    EXPECT_EQ(Real(GetAbilityWorld(slime).maxHP), kStandard * 2);

    EnterBoss(eBossType::World);
    EXPECT_EQ(Real(GetAbilityWorld(slime).maxHP), kStandard * 2 * 5);
    // The attack rate 4 and the multiplier 0.25 cancel out, leaving the standard value times the
    // boss factor, which raises attack as well as health.
    EXPECT_EQ(Real(GetAbilityWorld(slime).atk), kStandard * 5);
    EXPECT_EQ(Real(GetAbilityWorld(MonsterData("unknown")).hp), 0);

    User().stageData.currentStage = kLastStage + 1;
    // The world boss is still entered, yet the expected value holds only one more growth step of 3
    // and the monster's own rate 2.
    EXPECT_EQ(GetAbilityWorld(slime).maxHP, InfiniteDataManager::GetMonsterStageHP(kLastStage) * 3 * 2);

    // A damaged save may hold any stage, and must not stall the first fight.
    EXPECT_GT(InfiniteDataManager::GetMonsterStageHPUnbounded(std::numeric_limits<int>::max()),
              InfiniteDataManager::GetMonsterStageHPUnbounded(100 * kLastStage));
}

TEST_F(MonsterTest, RaidMonstersMatchTheirWorldStageAlsoBeyondTheCurve) {
    Define("RAID_HP_MONSTERSTAGE", 3);
    Define("RAID_HP_MONSTERSTAGE_INCREASE", 2);
    Define("RAID_ATK_MULTI", 0.5f);
    DefineList("RAID_HP_RATE_LIST", "1,1,1.5");
    Start();
    Game().CurrentRaidLevel = 2;
    // Raid level 2 maps to world stage 3 + 2 = 5. Health takes the 1.5 from the raid list, while
    // attack uses the raid multiplier 0.5 and no list entry.
    constexpr double kStage5 = 10 * 2 * 2 * 3 * 3;
    EXPECT_EQ(Real(GetAbilityRaid(slime).maxHP), kStage5 * 2 * 1.5);
    EXPECT_EQ(Real(GetAbilityRaid(slime).atk), kStage5 * 0.5 * 4);

    Game().CurrentRaidLevel = kLastStage / 2;
    // Stops the test if the chosen raid level no longer lands one stage past the curve, because
    // the comparison below would then prove nothing.
    ASSERT_EQ(Game().GetRaidToWorldStage(), kLastStage + 1);
    EXPECT_EQ(GetAbilityRaid(slime).maxHP, InfiniteDataManager::GetMonsterStageHP(kLastStage) * 3 * 2);
}

TEST_F(MonsterTest, StageBossesPayMoreButWorldBossesDoNot) {
    Define("BOSS_GOLD_RATE", 10);
    Define("BOSS_EXP_RATE", 3);
    // The slime's own drop chance is 0, so 101 makes the piece certain for a stage boss and shows
    // that a world boss does not get it.
    Define("BOSS_PIECE_DROP_ADD_PER", 101);
    Define("MONSTER_STANDARD_EXP_DEFAULT", 4);
    Define("MONSTER_STANDARD_EXP_POW", 2);
    Define("MONSTER_STANDARD_EXP_MULTI", 0.5f);
    // Given as text to keep every digit: a float would round it to 2000000000.
    DefineName("MONSTER_MAXEXP", "2000000001");
    Start();
    User().stageData.currentStage = 3;
    const auto pay = [&] {
        return std::tuple(Real(GetGold(slime, eAddGoldType::None)), GetExp(slime), GetNormalPeice(slime));
    };
    EnterBoss(eBossType::Stage);
    // At stage 3 gold is 5 * 2^2 * 3 = 60 and experience 4 * 2^2 * 0.5 = 8. The stage boss
    // multiplies them by 10 and 3.
    EXPECT_EQ(pay(), std::tuple(600, 24, 1));
    EnterBoss(eBossType::World);
    EXPECT_EQ(pay(), std::tuple(60, 8, 0));

    User().stageData.currentStage = kLastStage + 1;
    EXPECT_EQ(GetGold(slime, eAddGoldType::None), 5 * Infinite::Math::Pow(2, kLastStage))
        << "without the monster's rate";
    EXPECT_EQ(GetExp(slime), 2000000001);
}

TEST_F(MonsterTest, AnAttackThatCanHitEitherSidePicksOne) {
    Start();
    using enum eMonsterAttackType;
    const auto aims = [&](const char* action) {
        std::set<eMonsterAttackType> seen;
        // The side is drawn at random, so fifty tries are collected in a set; a fair draw would
        // almost never miss one side.
        for (int i = 0; i < 50; ++i) {
            SetMonsterAttackType(slime, action);
            seen.insert(slime.monsterAttackType);
        }
        return seen;
    };
    EXPECT_EQ(aims("swipe"), (std::set{Left, Right}));
    EXPECT_EQ(aims("spit"), (std::set{LeftLong, RightLong}));
    EXPECT_EQ(aims("stomp"), std::set{Floor});
}

TEST_F(MonsterTest, TheTimeLimitDependsOnKindAndMode) {
    Define("STAGEBOOS_CLEAR_SECOND", 30);
    Define("WORLDBOSS_CLEAR_SECOND", 60);
    Define("RAIDBOSS_CLEAR_SECOND", 90);
    Rows("BossChallenge",
         "Key|battleTime\n"
         "ogre|45");
    Start();
    // The last case takes its 45 seconds from this record, so it has to be chosen before the loop.
    Game().CurrentBossChallengeData = Game().GetBossChallengeData("ogre");
    const struct {
        eMonsterType type;
        eGameState state;
        // A normal monster has no limit. A stage boss keeps 30 even in a raid, while a world boss
        // changes with the mode and uses 60 outside raids and challenges.
        float seconds;
    } cases[] = {{eMonsterType::Normal, eGameState::World, 0},
                 {eMonsterType::Boss, eGameState::Raid, 30},
                 {eMonsterType::WorldBoss, eGameState::Shop, 60},
                 {eMonsterType::WorldBoss, eGameState::Raid, 90},
                 {eMonsterType::WorldBoss, eGameState::BossChallenge, 45}};
    for (const auto& [type, state, seconds] : cases) {
        slime.monsterType = type;
        Game().CurrentGameState = state;
        EXPECT_EQ(GetLifeTime(slime), seconds);
    }
}

}  // namespace
