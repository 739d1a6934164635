/*
 * Fires hero attacks at a monster and checks the damage, the shape of the flight and that nothing
 * stays behind. An affect is started for a hero by key, the game runs until no attack is left, and
 * the monster's loss of hit points is the result. The monster's health is set far above what the
 * attacks take, so it outlives them and a loss can be read as a number of hits.
 */
#include "battle/attacks/AttackTest.h"

namespace {

constexpr int kMonsterHp = 900'000;
constexpr std::string_view kFlurry = "111010002";
constexpr std::string_view kArrow = "111010003";
constexpr std::string_view kOrb = "111010006";
constexpr std::string_view kKnifeFan = "111010014";

using HeroAttackTest = AttackTest;

TEST_F(HeroAttackTest, EveryClassWalksInAndHurtsTheMonsterWithItsOwnAttack) {
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        Units().DestroyAllCharacter();
        ASSERT_TRUE(RunUntilQuiet());
        const UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
        SeatHero(eClassType{number})->CharacterData->ability.atk = 100;

        bool hasShot = false;
        EXPECT_TRUE(Game().RunUntil(
            [&] {
                // Latched, because the list may be empty again by the frame in which the damage
                // shows.
                hasShot = hasShot || !Attacks().bulletList.empty();
                return Hp(monster) < kMonsterHp;
            },
            4));
        EXPECT_EQ(hasShot, number % 2 == 0);
    }
}

// The smallest monster from the farthest seats, where a short reach or a wide arc would miss.
TEST_F(HeroAttackTest, EveryWeaponActionReachesTheMonsterFromBothSidesAndEnds) {
    const UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
    for (const TableItemActionData& action : DataManager::Instance()->TableItemActionDictionary) {
        // The fifth character of the key is the class number as a digit, so '3' gives class 3.
        // Even classes stand on the third floor and odd ones on the first.
        const int number = action.Key[4] - '0';
        for (const auto side : {kLeft, kRight}) {
            SCOPED_TRACE(action.Key);
            const float before = Hp(monster);
            HeroFires(StandHero(side, number % 2 == 0 ? 3 : 1, 480, eClassType{number}), action.affectKey);
            EXPECT_TRUE(RunUntilQuiet());
            EXPECT_LT(Hp(monster), before);
            Units().DestroyAllCharacter();
        }
    }
    EXPECT_EQ(SpawnManager::AffectPool()->SpawnedCount() + SpawnManager::BulletPool()->SpawnedCount(), 0);
}

TEST_F(HeroAttackTest, EachWindowAndEachProjectileHitsOnce) {
    const UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
    UnitCharacter* hero = StandHero(kLeft, 1, 300, eClassType::Dagger);
    // Each hit is worth exactly 100, so the five knives of the fan must take 500 in all.
    for (const auto& [key, hits] : {std::pair{kFlurry, 2}, {kArrow, 1}, {kKnifeFan, 5}}) {
        const float before = Hp(monster);
        HeroFires(hero, key);
        ASSERT_TRUE(RunUntilQuiet());
        EXPECT_EQ(before - Hp(monster), 100 * hits) << key;
    }
}

TEST_F(HeroAttackTest, ProjectilesEndWithNothingToHit) {
    UnitCharacter* hero = StandHero(kRight, 3, 480, eClassType::Wand);
    Units().DestroyAllMonster();
    for (const TableItemActionData& action : DataManager::Instance()->TableItemActionDictionary) {
        // Nothing runs between these calls, so ten uses of each action are under way together.
        for (int i = 0; i < 10; ++i) HeroFires(hero, action.affectKey);
    }
    HeroFires(hero, kOrb);
    EXPECT_TRUE(RunUntilQuiet());
}

TEST_F(HeroAttackTest, AnArcPeaksAboveItsLineAndLandsEvenStraightUp) {
    UnitCharacter* hero = StandHero(kLeft, 1, 400, eClassType::Bow);
    Units().DestroyAllMonster();
    const TableBulletData& row = *DataManager::GetTableBulletData("112010001");

    Attacks().OnAffect(Attack(kArrow), hero, hero->Position() + Vec2(3, 0));
    // The node is still read after the step that ends the flight, when the bullet has left the
    // list.
    const Node* arrow = Attacks().bulletList.at(0)->GetNode();
    float peak = 0;
    int frames = 0;
    for (; !IsQuiet() && frames < 100; ++frames) {
        Game().Step();
        peak = std::max(peak, arrow->Position().y);
    }
    EXPECT_NEAR(peak, row.bulletHeight, 0.01);
    // At a speed of 2, say, the flight would have to take about 25 frames, give or take one and a
    // half.
    EXPECT_NEAR(frames, 50 / row.bulletSpeed, 1.5);

    // The target is straight overhead, so there is no horizontal distance to spread the arc over.
    Attacks().OnAffect(Attack(kArrow), hero, hero->Position() + Vec2(0, 2));
    Game().Step(2);
    EXPECT_TRUE(IsQuiet());
}

TEST_F(HeroAttackTest, AnAttackTakenBackEarlyLeavesItsNextUseAlone) {
    const UnitMonster* monster = PutMonster(eMonsterType::Normal, kMonsterHp);
    UnitCharacter* hero = StandHero(kLeft, 1, 300, eClassType::Dagger);
    HeroFires(hero, kKnifeFan);
    Attacks().OnClear();
    ASSERT_TRUE(IsQuiet());

    HeroFires(hero, kKnifeFan);
    Game().RunFor(2);
    // Exactly one fan of five hits at 100. Anything left over from the cleared use would change
    // the sum.
    EXPECT_EQ(Hp(monster), kMonsterHp - 500);
}

}  // namespace
