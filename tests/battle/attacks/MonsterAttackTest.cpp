/*
 * Fires monster attacks at heroes in six known seats and checks who is hit, how often, and that
 * the attacks end. An affect key and an aim go in, the game runs until quiet, and the health each
 * hero has lost is turned into a hit count by seat. Counting also heals, so one test can fire
 * several attacks in a row. The frost wall is tested the other way round, with a hero striking at
 * the monster behind it.
 */
#include <set>

#include "battle/attacks/AttackTest.h"
#include "flow/states/GameStateManager.h"

namespace {

using enum eMonsterAttackType;

constexpr std::string_view kLunge = "111020017";
constexpr std::string_view kFrostWall = "111020019";
constexpr std::string_view kBarrage = "111020021";
constexpr std::string_view kSporeCloud = "111020042";
constexpr std::string_view kSpiltCoins = "111020044";
constexpr std::string_view kWave = "111020045";
constexpr std::string_view kStingerFan = "111020036";
constexpr std::string_view kMelee = "111010001";
constexpr std::string_view kStraightShot = "111010004";

class MonsterAttackTest : public AttackTest {
protected:
    // Left before right, each from the ground up.
    static std::vector<UnitCharacter*> FillSeats() {
        std::vector<UnitCharacter*> heroes;
        // The order fixes what the expected lists mean: indexes 0 to 2 are the left floors 1 to 3,
        // and 3 to 5 the right ones.
        for (const auto side : {kLeft, kRight}) {
            for (int floor = 1; floor <= 3; ++floor) heroes.push_back(StandHero(side, floor, floor == 1 ? 315 : 385));
        }
        return heroes;
    }

    // Heals them, too.
    static std::vector<int> CountHits(const std::vector<UnitCharacter*>& heroes) {
        std::vector<int> hits;
        for (UnitCharacter* hero : heroes) {
            // A hit is taken as 100 points, so a hero who has lost 200 counts 2. Rounding absorbs
            // small fractions.
            hits.push_back(RoundToInt((kHeroHp - Hp(hero)) / 100));
            SetHp(hero, kHeroHp);
        }
        return hits;
    }
};

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Gt;

TEST_F(MonsterAttackTest, EveryActionHurtsHeroesAndEnds) {
    UnitMonster* monster = PutMonster(eMonsterType::Boss);
    monster->SetLocalScale(Vec2(1.15f));
    monster->MonsterData->monsterType = eMonsterType::Normal;
    const auto heroes = FillSeats();
    std::set<std::string> kindsSeen;

    for (const TableMonsterActionData& action : DataManager::Instance()->TableMonsterActionDictionary) {
        // The wall has a test of its own below.
        if (action.affectKey == kFrostWall) continue;
        SCOPED_TRACE(action.Key);
        // This must come before the shot, since the type it sets is passed on as the aim.
        MonsterDataExtensions::SetMonsterAttackType(*monster->MonsterData, action.Key);
        MonsterFires(action.affectKey, monster->MonsterData->monsterAttackType);
        // Read straight after firing, while the bullets are still listed. Those that end must have
        // their kind noted before the run.
        for (const BaseBullet* bullet : Attacks().bulletList) kindsSeen.insert(bullet->TableBulletData->templateName);
        EXPECT_TRUE(RunUntilQuiet());

        if (action.affectKey == kSpiltCoins) {
            EXPECT_THAT(CountHits(heroes), Each(0));
        } else {
            EXPECT_THAT(CountHits(heroes), Contains(Gt(0)));
        }
    }
    // A set iterates in sorted order, so the names have to be listed alphabetically.
    EXPECT_THAT(kindsSeen, ElementsAre("BulletMonster", "BulletMonsterMissile", "BulletMonsterParabola",
                                       "BulletMonsterPierce", "BulletMonsterSpawn", "BulletSkeletonSpawn"));
}

TEST_F(MonsterAttackTest, TheAimDecidesWhoIsHitAndHowOften) {
    PutMonster();
    const auto heroes = FillSeats();
    const struct {
        std::string_view affect;
        eMonsterAttackType aim;
        std::vector<int> hits;
    } cases[] = {
        {kLunge, Left, {1, 1, 1, 0, 0, 0}},
        {kLunge, eMonsterAttackType::Floor, {1, 0, 0, 1, 0, 0}},
        {kLunge, RightLong, {0, 0, 0, 0, 1, 1}},
        // Two shots a lane, and both bursts reach the middle of a ledge.
        {kWave, Top, {0, 0, 2, 0, 0, 0}},
        // Two clouds of three windows each.
        {kSporeCloud, LeftLong, {0, 3, 3, 0, 0, 0}},
    };
    for (const auto& [affect, aim, hits] : cases) {
        MonsterFires(affect, aim);
        ASSERT_TRUE(RunUntilQuiet());
        EXPECT_EQ(CountHits(heroes), hits) << affect;
    }

    MonsterFires(kBarrage, Right);
    ASSERT_TRUE(RunUntilQuiet());
    // Five hits fall on three seats as 1, 2 and 2. The comparison ignores order, so it does not
    // fix which seat gets the single one.
    EXPECT_THAT(CountHits(heroes), ::testing::UnorderedElementsAre(0, 0, 0, 1, 2, 2));
}

TEST_F(MonsterAttackTest, AnActionNarrowsItsAim) {
    const auto heroes = FillSeats();
    UnitMonster* monster = PutMonster();
    TableMonsterActionData action;
    action.attackAndType = static_cast<int>(Left);
    // All is cut down to Left and then loses LeftLong, which leaves the left ground seat. It takes
    // the whole barrage, five hits.
    action.attackNotType = static_cast<int>(LeftLong);
    monster->TableUnitActionData = &action;
    MonsterFires(kBarrage, All);
    // The row is a local, so the monster must not keep pointing to it. Clearing it before the run
    // also shows that the aim is settled at the moment of firing.
    monster->TableUnitActionData = nullptr;

    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_THAT(CountHits(heroes), ElementsAre(5, 0, 0, 0, 0, 0));
}

TEST_F(MonsterAttackTest, AreasGoOffEvenWhenTheMonsterHasTurned) {
    UnitMonster* monster = PutMonster();
    const auto heroes = FillSeats();
    MonsterFires(kLunge, Left);
    Game().Step(3);
    // The monster's aim changes while the first lunge is still under way, and that lunge must end
    // all the same.
    monster->MonsterData->monsterAttackType = Right;
    ASSERT_TRUE(RunUntilQuiet());
    // Called for its healing alone, so that the next count starts from full health.
    CountHits(heroes);

    MonsterFires(kLunge, Right);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_THAT(CountHits(heroes), ElementsAre(0, 0, 0, 1, 1, 1));
}

TEST_F(MonsterAttackTest, TheFrostWallSwallowsHitsUntilItBreaks) {
    const UnitMonster* monster = PutMonster(eMonsterType::Normal, 10'000);
    UnitCharacter* hero = StandHero(kLeft, 1, 450, eClassType::Pistol);
    MonsterFires(kFrostWall, All);
    Game().RunFor(0.5);
    // A second wall replaces the first, whose time must not count against it.
    MonsterFires(kFrostWall, All);
    ASSERT_EQ(Attacks().affectList.size(), 1u);

    const auto strike = [&](std::string_view affect) {
        HeroFires(hero, affect);
        Game().RunFor(0.4);
    };
    for (int i = 0; i < 4; ++i) {
        strike(kMelee);
        strike(kStraightShot);
    }
    // Eight strikes have left 2. The wait lets the wall's own time take one, the next shot takes
    // the last, and only the melee blow after that costs the monster its 100.
    Play("expect-text TextHitCount 2\n wait 6");
    EXPECT_EQ(Hp(monster), 10'000);

    // Its eight seconds have taken one more.
    strike(kStraightShot);
    EXPECT_TRUE(IsQuiet());
    strike(kMelee);
    EXPECT_EQ(Hp(monster), 9'900);
}

// A match found takes the screen from the world at once, and the rest of a fan then had no field to fly in.
TEST_F(MonsterAttackTest, AFanEndsWhenAMatchTakesTheWorldsPlace) {
    PutMonster();
    FillSeats();
    MonsterFires(kStingerFan, All);
    Game().Step(3);
    ASSERT_FALSE(Attacks().bulletList.empty());

    GameStateManager::Instance()->OnChangeState(eGameState::Colosseum);
    // Remembers the last count between calls, so a rise means a new shot, while bullets that end
    // merely lower the mark.
    const auto anotherShot = [flying = Attacks().bulletList.size()]() mutable {
        const bool more = Attacks().bulletList.size() > flying;
        flying = Attacks().bulletList.size();
        return more;
    };
    // False means that a full second went by without another shot.
    EXPECT_FALSE(Game().RunUntil(anotherShot, 1)) << "a shot after the world had gone";
    EXPECT_TRUE(RunUntilQuiet());
}

}  // namespace
