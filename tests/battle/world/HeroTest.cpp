/*
 * Runs single heroes through a real battle and checks how they attack, take damage, die, return
 * and are drawn. A hero is made or seated, its ability values or helmet skill are set by hand, and
 * it is then struck directly or left to fight while game time passes. A monster is present from
 * the start, since heroes do not attack without one. Results are read from health, state, position
 * and the battle's own counts, and dead heroes go back to a pool from which later ones are taken.
 */
#include <set>

#include "battle/stage/BattleZoneSection.h"
#include "battle/world/WorldBattleTest.h"
#include "engine/base/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace {

constexpr std::string_view kLunge = "113010001";
constexpr std::string_view kCorrode = "301010004";
constexpr std::string_view kFrost = "301010003";

class HeroTest : public WorldBattleTest {
protected:
    void SetUp() override {
        // The base must set up the world before a monster can be put into it.
        WorldBattleTest::SetUp();
        PutMonster();
    }

    UnitCharacter* SeatHeroWithSkill(std::string_view optionKey) {
        UnitCharacter* hero = SeatHero();
        const auto skill = std::make_shared<ItemOptionHelmetSkillData>(optionKey);
        // The option values are filled in before the hero gets the skill.
        GameData_ItemOption_Extensions::UpdateOptionValueList(*skill);
        hero->CharacterData->helmetSkill = skill;
        return hero;
    }

    void Slay(UnitCharacter* hero) {
        hero->OnDamage(Blow(kPlenty));
        // Long enough for the death to finish, and for a rebirth to have happened if the hero has
        // one.
        Play("wait 1.1");
    }
};

TEST_F(HeroTest, EveryClassHurtsTheMonsterWithEachOfItsAttacksFromEitherSide) {
    for (int classType = 1; classType <= 8; ++classType) {
        for (const auto side : {eBattleZoneDirectionType::Left, eBattleZoneDirectionType::Right}) {
            UnitCharacter* hero = MakeHero(eClassType{classType});
            ItemDataExtensions::SetGrade(*hero->CharacterData->itemWepone, 5);
            // The options are brought up to date after the grade, which they depend on.
            ItemDataExtensions::UpdateItemOptions(*hero->CharacterData->itemWepone);
            Field().GetBattleZone(side)->OnUnitEnter(hero);
            AbilityData& ability = hero->CharacterData->ability;
            ability.atk = 10;
            ability.lifeTime = 0;
            // Long enough for every shot to land before the next attack.
            ability.atkSpeed = 2;

            std::set<std::string> landed;
            // Goes on until three different attacks have been seen. The limit of 100 ends the loop
            // if one never comes.
            for (int attack = 0; attack < 100 && landed.size() < 3; ++attack) {
                // A monster with full health for each attack, so that a loss belongs to this
                // attack alone.
                const UnitMonster* monster = PutMonster(eMonsterType::Normal, 100'000);
                ASSERT_TRUE(RunUntilState(hero, UnitStateID::Attack));
                // Copied during the attack, before the hero moves on to its next action.
                const std::string action = hero->TableItemActionData->Key;
                ASSERT_TRUE(RunUntilState(hero, UnitStateID::Idle));
                ASSERT_LT(Hp(monster), 100'000) << action;
                landed.insert(action);
            }
            EXPECT_EQ(landed.size(), 3u) << classType;
            Units().DestroyAllCharacter();
        }
    }
}

TEST_F(HeroTest, RestsBetweenAttacksAndWaitsWhileThereIsNoMonster) {
    UnitCharacter* hero = SeatHero();
    hero->CharacterData->ability.atkSpeed = 1.2f;
    // Runs until an attack begins later than the last one, or for five seconds, and returns the
    // time since that last one.
    const auto nextAttack = [&] {
        const double last = hero->GetStateEnterTime(UnitStateID::Attack);
        Game().RunUntil([&] { return hero->GetStateEnterTime(UnitStateID::Attack) > last; }, 5);
        return Time::Now() - last;
    };
    // Lines the clock up with the start of an attack, so the next call measures one whole cycle.
    nextAttack();
    // 0.6 seconds of attack and then the rest of 1.2.
    EXPECT_NEAR(nextAttack(), 0.6 + 1.2, 0.1);

    Units().DestroyAllMonster();
    // Nearly the full five seconds means that the wait ran out without an attack.
    EXPECT_GT(nextAttack(), 4.9);
    PutMonster();
    EXPECT_TRUE(RunUntilState(hero, UnitStateID::Idle, 1.5));
}

TEST_F(HeroTest, SurvivesOnlyWithMoreThanOneHitPointToSpare) {
    // A blow of 8 leaves 2 of 10 and the hero lives. From 9 a single point would remain, which
    // counts as death and is shown as 0.
    for (const auto& [hp, left] : {std::pair{10, 2}, {9, 0}, {8, 0}}) {
        UnitCharacter* hero = SeatHero();
        SetHp(hero, hp);
        hero->OnDamage(Blow(8));
        EXPECT_EQ(Hp(hero), left);
        EXPECT_EQ(hero->CurrentStateID(), left > 0 ? UnitStateID::Hit : UnitStateID::Die);
    }
}

TEST_F(HeroTest, DefenceCriticalsElementsAndPaddingShapeTheDamage) {
    UnitCharacter* hero = SeatHero();
    hero->CharacterData->ability.def = 100;
    AffectData blow = Blow(1000);
    // The blow is captured by reference, so the changes made to it below add up from one check to
    // the next.
    const auto taken = [&] {
        SetHp(hero, 10'000);
        hero->OnDamage(blow);
        return 10'000 - Hp(hero);
    };
    blow.ability.criPer = 101;
    // Defence of 100 takes a tenth off, which makes 900, and the critical hit, certain at this
    // chance, doubles it to 1800.
    EXPECT_NEAR(taken(), 1800, 5);

    // At this grade the helmet is of poison, which fire is strong against, and takes 15 % off.
    ItemDataExtensions::SetGrade(*hero->CharacterData->itemHelmet, 4);
    ItemDataExtensions::UpdateItemOptions(*hero->CharacterData->itemHelmet);
    blow.elemental.Key = "300010004";
    // 1800 * 1.5 * 0.85 = 2295.
    EXPECT_NEAR(taken(), 1800 * 1.5 * 0.85, 5);

    hero->CharacterData->courageType = eCharacterCourageType::Invincible;
    EXPECT_EQ(taken(), 0);
}

TEST_F(HeroTest, DrainsAwayOverItsLifeTimeAndLeavesNothing) {
    UnitCharacter* hero = SeatHero();
    hero->CharacterData->ability.lifeTime = 10;
    Play("wait 8.5");
    // At 8.5 of its 10 seconds it still stands. By 11.5 it must be gone from the units, the saved
    // data and both zones.
    EXPECT_FALSE(hero->IsDead());
    Play("wait 3");
    EXPECT_FALSE(hero->ActiveSelf());
    EXPECT_TRUE(Units().CharacterDict.empty());
    EXPECT_TRUE(State().CharacterDataDic.empty());
    EXPECT_EQ(Field().BattleLeftZone->GetExistsCount() + Field().BattleRightZone->GetExistsCount(), 0);

    const UnitCharacter* reused = MakeHero(eClassType::Bow);
    // The pool hands back the same object, now for another class, so the skeleton must have been
    // swapped with it.
    EXPECT_EQ(reused, hero);
    EXPECT_EQ(reused->SkeletonAnimation->Data()->name, "hero_bow");
}

TEST_F(HeroTest, IsKnockedBackThenReturnsToItsSeatAndFightsOn) {
    UnitCharacter* hero = SeatHero();
    const Vec2 seat = hero->Position();
    hero->OnDamage(Blow(1, kLunge));
    Play("wait 0.3");
    // The push leads away from the middle, so the distance from the centre grows on either side.
    EXPECT_GT(std::abs(hero->Position().x), std::abs(seat.x) + 0.4f);
    ASSERT_TRUE(RunUntilState(hero, UnitStateID::Attack));
    EXPECT_LT(Distance(hero->Position(), seat), 0.02f);
}

TEST_F(HeroTest, AHitWithoutForceDuringAPushDoesNotLeaveItReelingForEver) {
    const auto& actions = DataManager::Instance()->TableMonsterActionDictionary;
    // Looked up by its forces, so the test does not depend on one particular action of the table.
    const auto gentle = std::ranges::find_if(
        actions, [](const auto& action) { return action.atkEffPushForce <= 0 && action.atkEffFloatForce <= 0; });
    ASSERT_NE(gentle, actions.end());

    UnitCharacter* hero = SeatHero();
    hero->OnDamage(Blow(1, kLunge));
    // Two frames, so that the second hit lands while the push is still going on.
    Game().Step(2);
    hero->OnDamage(Blow(1, gentle->Key));
    EXPECT_TRUE(RunUntilState(hero, UnitStateID::Attack));
}

TEST_F(HeroTest, FrostSlowsOnceHoweverOftenItIsRenewed) {
    UnitCharacter* hero = SeatHero();
    hero->OnDamage(Blow(1, {}, kFrost));
    Play("wait 2");
    hero->OnDamage(Blow(1, {}, kFrost));
    Play("wait 2\n expect-visible SpriteFrostEffect");
    // Still half speed and not a quarter, four seconds after the first frost and two after its
    // renewal.
    EXPECT_FLOAT_EQ(hero->AnimationTimeScale, 0.5f);
    // 3.3 seconds after the renewal it has worn off, and the speed must be back at exactly 1.
    Play("wait 1.3\n expect-hidden SpriteFrostEffect");
    EXPECT_FLOAT_EQ(hero->AnimationTimeScale, 1);
}

TEST_F(HeroTest, CorrosionHalvesItsDefenceForAWhile) {
    PutMonster();
    UnitCharacter* hero = SeatHero();
    hero->CharacterData->ability.def = 400;
    const auto taken = [&](std::string_view abnormalKey) {
        SetHp(hero, 1000);
        hero->OnDamage(Blow(100, {}, abnormalKey));
        return 1000 - Hp(hero);
    };
    // Defence of 400 takes 40 % off a blow of 100. Halved to 200 it takes 20 %, so 80 get through.
    EXPECT_NEAR(taken({}), 60, 0.1);
    // The blow that brings the corrosion already profits from it.
    EXPECT_NEAR(taken(kCorrode), 80, 0.1);
    Play("wait 4");
    EXPECT_NEAR(taken({}), 80, 0.1);
    Play("wait 1.3");
    EXPECT_NEAR(taken({}), 60, 0.1);
}

TEST_F(HeroTest, AShieldTakesItsChargesOnEveryHeroThatSharesTheHelmet) {
    UnitCharacter* first = SeatHeroWithSkill("203050011");
    UnitCharacter* second = SeatHero();
    // Both heroes now hold the same skill object.
    second->CharacterData->helmetSkill = first->CharacterData->helmetSkill;
    for (UnitCharacter* hero : {first, second}) {
        for (int hit = 0; hit < 4; ++hit) hero->OnDamage(Blow(100));
        // Three of the four hits are absorbed and one costs 100. If the charges were counted in
        // the shared skill, the second hero would find them used up and drop to 600.
        EXPECT_EQ(Hp(hero), 900);
    }
}

TEST_F(HeroTest, IsRebornOnceAsASuperHeroOrAsAGiant) {
    for (const bool isGiant : {false, true}) {
        UnitCharacter* hero = SeatHeroWithSkill(isGiant ? "203050014" : "203050013");
        const auto atk = static_cast<float>(hero->Ability().atk);
        Slay(hero);
        ASSERT_FALSE(hero->IsDead());
        // A giant returns with double health and double attack, a super hero with the ordinary
        // amounts.
        EXPECT_EQ(Hp(hero), isGiant ? 2000 : 1000);
        EXPECT_FLOAT_EQ(static_cast<float>(hero->Ability().atk), isGiant ? 2 * atk : atk);
        EXPECT_EQ(hero->CharacterData->courageType == eCharacterCourageType::Super, !isGiant);

        Play("wait 3");
        const UnitMonster* monster = PutMonster(eMonsterType::Normal, 100'000);
        Play("wait 3");
        EXPECT_LT(Hp(monster), 100'000);
        // The second death is final, because the rebirth has been used.
        Slay(hero);
        EXPECT_FALSE(hero->ActiveSelf());
    }
}

TEST_F(HeroTest, LeavesGoldOrManaBehind) {
    const Infinite gold = User().gold_inf;
    User().mp = 0;
    Slay(SeatHeroWithSkill("203050012"));
    Slay(SeatHeroWithSkill("203050015"));
    Play("wait 3");
    EXPECT_GT(User().gold_inf, gold);
    EXPECT_EQ(User().mp, 1);
    EXPECT_TRUE(Units().CharacterDict.empty());
}

TEST_F(HeroTest, InTheColosseumNeitherDrainsNorFlinchesNorComesBack) {
    UnitCharacter* hero = SeatHeroWithSkill("203050013");
    hero->TEAM = PVP_TEAM::MINE;
    hero->OnEnterPvP(eBattleZoneDirectionType::Left);
    SetHp(hero, 1000);
    // Twice this time passes below without any loss, so life does not drain here.
    hero->CharacterData->ability.lifeTime = 2;
    Play("wait 4");
    EXPECT_EQ(Hp(hero), 1000);
    EXPECT_FALSE(hero->CanHit());
    // One point would remain, which is not enough to survive. The rebirth skill of its helmet must
    // not bring the hero back either.
    hero->OnPvPTimeOverDamage(999);
    EXPECT_TRUE(RunUntilState(hero, UnitStateID::Dead, 1.1));
}

TEST_F(HeroTest, AStupidOneTakesNoSeatAndWandersPastTheMonster) {
    const UnitMonster* monster = PutMonster(eMonsterType::Normal, 1000);
    UnitCharacter* hero = MakeHero();
    hero->CharacterData->courageType = eCharacterCourageType::Stupid;
    Field().BattleLeftZone->OnUnitEnter(hero);
    EXPECT_EQ(Field().BattleLeftZone->GetExistsCount(), 0);
    Play("wait 7");
    // It came in on the left, so this position lies beyond the middle.
    EXPECT_GT(hero->Position().x, 3);
    EXPECT_EQ(Hp(monster), 1000);
}

TEST_F(HeroTest, SidesFillEvenlyAndSeatsAreSharedOnlyWhenAllAreTaken) {
    const BattleZoneSection* ground = Field().BattleLeftZone->FindZoneSectionWithFloor(1);
    std::set<float> seats;
    while (ground->IsEmptySection()) {
        UnitCharacter* hero = MakeHero();
        Field().OnUnitEnter(hero);
        // False from the insertion would mean that a seat had been given out twice.
        EXPECT_TRUE(seats.insert(hero->FixedPosition.x).second);
        // Heroes entering through the field are divided between the sides, which may differ by one
        // at most.
        EXPECT_NEAR(Field().BattleLeftZone->GetExistsCount(), Field().BattleRightZone->GetExistsCount(), 1);
    }
    UnitCharacter* extra = MakeHero();
    Field().BattleLeftZone->OnUnitEnter(extra);
    EXPECT_TRUE(ground->ColliderSection->WorldRect().Contains(extra->FixedPosition));
}

TEST_F(HeroTest, TheAuraAndTheHealGlowShowBehindAllHeroesAndTheOtherMarksOverThem) {
    constexpr int kLowestHeroOrder = 100;
    // Eight classes with fifty orders each, counted from 100, end at 499.
    constexpr int kHighestHeroOrder = 499;
    const UnitCharacter* hero = MakeHero(eClassType::Boom);
    const int monster = Monster()->SkeletonAnimation->GetNode()->SortingOrder();
    const auto order = [hero](std::string_view mark) { return hero->GetNode()->Find(mark)->SortingOrder(); };
    for (const std::string_view mark : {"SpriteSuperHeroEffect", "ParticleHealthEffect"}) {
        EXPECT_GT(order(mark), monster) << mark;
        EXPECT_LT(order(mark), kLowestHeroOrder) << mark;
    }
    for (const std::string_view mark :
         {"SpriteStupidEffect", "SpriteInvincibleEffect", "SpriteItemOptionHelmetEffect", "SpriteFrostEffect"}) {
        EXPECT_GT(order(mark), kHighestHeroOrder) << mark;
    }
}

TEST_F(HeroTest, EachClassCyclesThroughItsOwnBandOfSortingOrders) {
    std::vector<int> orders;
    for (int i = 0; i < 51; ++i)
        orders.push_back(MakeHero(eClassType::Bow)->SkeletonAnimation->GetNode()->SortingOrder());
    // The bow's band runs from 150 to 199 and starts one above its lowest value. Hero 49 gets 199,
    // hero 50 wraps round to 150, and hero 51 shares 151 with the first.
    EXPECT_THAT((std::array{orders[0], orders[48], orders[49], orders[50]}),
                ::testing::ElementsAre(151, 199, 150, 151));
}

}  // namespace
