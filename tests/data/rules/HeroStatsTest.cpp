/*
 * Checks how a hero's stats are put together from level, grade, items, skins and bonuses, for
 * lines, for their totals and for a live hero. The tests change the shared user and game state and
 * then ask for the stats again, so an effect shows as the ratio between two readings. Which
 * bonuses count depends on the current game state, which SetUp sets to the world. Stats of a line
 * come from the line record, while a live hero holds its own items and must be updated explicitly
 * after a change.
 */
#include "FactoryFixture.h"
#include "Numbers.h"
#include "core/time/UtilTime.h"
#include "data/GlobalData.h"
#include "data/state/booster/GearData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/unit/CharacterData.h"

namespace {

using namespace FactoryDataExtensions;
using enum eSkinSetEffectType;

class HeroStatsTest : public FactoryFixture {
protected:
    void SetUp() override {
        Define("FAIRY_ATK_RATE", 1);
        Define("BOOSTER_MAX_DURATION", kHour);
        Start();
        Game().CurrentGameState = eGameState::World;
    }

    // Gives the hero of a line without items, so that the bonuses can be seen on round base
    // numbers.
    static AbilityData Bare(std::string_view line = "sword") {
        return GetCharacterAbility(Line(line), eGameState::World);
    }

    // Initialize ties the hero to the line before the items go on. The stats are not yet computed
    // here, so a test calls the update it needs.
    static CharacterData Hero(std::string_view helmet) {
        CharacterData hero("1");
        CharacterDataExtensions::Initialize(hero, Line("sword"));
        CharacterDataExtensions::AddItemData(hero, Item(helmet));
        CharacterDataExtensions::AddItemData(hero, Item("blade"));
        return hero;
    }
};

TEST_F(HeroStatsTest, StatsGrowWithLevelAndByAWholeFactorWithGrade) {
    const struct {
        int level, grade;
        double atk, hp;
    } cases[] = {{1, 1, 100, 1000}, {11, 1, 200, 2000}, {1, 2, 200, 2000}, {1, 3, 200, 4000}, {1, 4, 300, 8000}};
    for (const auto& [level, grade, atk, hp] : cases) {
        Line("sword").level = level;
        Line("sword").gradeLevel = grade;
        EXPECT_EQ(Real(Bare().atk), atk) << level << ' ' << grade;
        EXPECT_EQ(Real(Bare().hp), hp) << level << ' ' << grade;
    }

    // 100 grades up double the health 100 times. The result is divided by that factor again, so
    // that it can be compared with 1000.
    Line("sword").gradeLevel = 101;
    EXPECT_NEAR(Real(Bare().hp) / std::exp2(100), 1000, 1e-6) << "a factor beyond 64 bits";
}

TEST_F(HeroStatsTest, EveryBonusMultiplies) {
    double atk = 100, hp = 1000;
    // Keeps the expected totals and multiplies them at every call, so each step builds on all
    // bonuses switched on before it, and the order of the steps matters.
    const auto expectRaisedBy = [&](double onAtk, double onHp, const char* bonus) {
        EXPECT_EQ(Real(Bare().atk), atk *= onAtk) << bonus;
        EXPECT_EQ(Real(Bare().hp), hp *= onHp) << bonus;
    };

    User().trainingDataAtk->effectValue = 2;
    // A training value of 2 means twice as much on top, a factor of 3, while factory power counts
    // in percent: 100 doubles.
    expectRaisedBy(3, 1, "training");
    Game().GetRelic("might")->level = 1;
    expectRaisedBy(2, 2, "relic");
    Game().skillPower = 2;
    expectRaisedBy(2, 2, "skills");
    Game().factoryPower = 100;
    expectRaisedBy(2, 2, "factory power");
    // Owning the costumes is enough, as neither is worn. The knight gives 0.5 attack, the king 0.5
    // attack and 0.25 health.
    Costume("knight")->isGain = Costume("king")->isGain = true;
    expectRaisedBy(1.5 * 1.5, 1.25, "costumes");
    Game().GetFairyBoosterData(eFairyBoosterType::Atk)->rewardType = eFairyRewardType::Free;
    expectRaisedBy(2, 1, "fairy");

    for (const auto effect : {AllATK, ShortHP, GearATK, StageATK, LongATK, RaidATK, BoosterHP}) {
        Game().CalculateSkinEffectValue(effect, 1);
    }
    // AllATK and StageATK double the attack twice and ShortHP doubles the health. GearATK and
    // BoosterHP wait for a gear and a booster, and the long-range and raid effects do not apply.
    expectRaisedBy(4, 2, "the set effects that apply to a swordsman in the world, no gear running");
    auto& gear = User().gearBoosterDataList.emplace_back(std::make_shared<GearBoosterData>());
    gear->rate = 2;
    gear->endTime = UtilTime::Now().AddMinutes(1);
    expectRaisedBy(2, 1, "the gear set effect, while a gear runs");
    BoosterDataExtensions::AddBooster(Game().GetBoosterData(eBoosterType::Gold), eBoosterType::Gold, kMinute);
    expectRaisedBy(1, 2, "gold booster");
    Game().CurrentGameState = eGameState::Colosseum;
    // Attack loses the relic's 2 and the stage effect's 2, health only the relic's 2. Bare still
    // passes World, so it is the current state that decides.
    expectRaisedBy(0.25, 0.5, "neither relic nor stage effect in the colosseum");
}

TEST_F(HeroStatsTest, ItemRatesAddUpAndTheirSkinsMultiplyTheSum) {
    const FactoryLineData& line = Buy("sword");
    Game().EquipSkinItemData(ItemSkin("goldBlade"));
    const AbilityData ability = GetFactoryAbility(line, eGameState::World);
    // The rates of cap and blade are added first, 1 + 0.25 + 0.25 = 1.5, and the gold skin then
    // doubles the result.
    EXPECT_EQ(Real(ability.atk), 100 * 1.5 * 2);
    EXPECT_EQ(Real(ability.maxHP), 1500);
    EXPECT_EQ(ability.def, 200);
    EXPECT_EQ(ability.atkSpeed, 2);
    EXPECT_EQ(ability.lifeTime, 20);
}

TEST_F(HeroStatsTest, TotalsCoverBoughtLinesAndStayUntilRecomputed) {
    EXPECT_EQ(Real(Game().FactoryLineListAtk()), 0);
    const FactoryLineData& bow = Buy("bow");
    EXPECT_EQ(Real(Game().FactoryLineListAtk()), 300);
    // A line's share of the power is spread over its production time, 8 seconds for the bow.
    EXPECT_EQ(Real(Game().FactoryLineListPower()), Real(GetFactoryAbility(bow, eGameState::World).GetPower()) / 8);

    Buy("sword");
    // The total keeps the bow's 500 although the sword line is now bought. It takes an explicit
    // update to include the new line.
    EXPECT_EQ(Real(Game().FactoryLineListHp()), 500);
    Game().UpdateFactoryLineListAbility();
    EXPECT_EQ(Real(Game().FactoryLineListHp()), 500 + 1500);
    // This total counts damage per second: the sword has 150 attack every 2 seconds, and criticals
    // raise 75 by half to 112.5.
    EXPECT_EQ(Real(Game().FactoryLineListAtk()), 300 + 112.5);
}

TEST_F(HeroStatsTest, TheColosseumIgnoresLevelsAndGivesEachSideItsOwnPower) {
    FactoryLineData& line = Buy("sword");
    LevelUp(line, 50);
    Game().factoryPower = 100;
    Game().GetRelic("duel")->level = 1;
    User().pvpAIFactoryPower = 4;
    // Starts from the colosseum row's 40. The user's side gets the factory power and the duel
    // relic, no side gets just the power.
    EXPECT_EQ(Real(GetCharacterPvPAbility(line, PVP_TEAM::MINE).atk), 40 * 2 * 1.5);
    EXPECT_EQ(Real(GetCharacterPvPAbility(line, PVP_TEAM::NONE).atk), 40 * 2);
    // The opponent's power of 4 gives a factor of 5. The 1.5 here comes from the items, not from
    // the relic.
    EXPECT_EQ(Real(GetPvPFactoryAbility(line, PVP_TEAM::ENEMY).atk), 40 * 5 * 1.5);
    EXPECT_EQ(Real(GetCharacterPvPAbility(Line("bow"), PVP_TEAM::MINE).atk), 0) << "it has no colosseum row";

    CharacterData hero = Hero("cap");
    CharacterDataExtensions::UpdatePvpAbility(hero);
    // A live hero adds its items only, 40 * 1.5 = 60, without factory power or relic.
    EXPECT_EQ(Real(hero.ability.atk), 60);
}

TEST_F(HeroStatsTest, ALiveHeroCountsItsOwnItemsTrainingAndCourage) {
    Game().EquipSkinItemData(ItemSkin("goldBlade"));
    User().trainingDataAtackSpeed->effectValue = 0.25f;
    CharacterData hero = Hero("cap");
    EXPECT_EQ(hero.skinName, "squireLook");
    EXPECT_TRUE(CharacterDataExtensions::IsEquipItemData(&hero, Item("cap").get()));
    EXPECT_FALSE(CharacterDataExtensions::IsEquipItemData(&hero, Item("mask").get()));

    CharacterDataExtensions::UpdateAbility(hero);
    EXPECT_EQ(Real(hero.ability.atk), 150) << "item skins do not count";
    // The interval between attacks is divided by 1.25, so a smaller number is faster. Super
    // divides it by 2 once more.
    EXPECT_FLOAT_EQ(hero.ability.atkSpeed, 1.6f);

    hero.courageType = eCharacterCourageType::Super;
    CharacterDataExtensions::UpdateAbility(hero);
    EXPECT_EQ(Real(hero.ability.atk), 225);
    EXPECT_FLOAT_EQ(hero.ability.atkSpeed, 0.8f);
    EXPECT_EQ(hero.ability.moveSpeed, 6);
}

TEST_F(HeroStatsTest, CourageIsDrawnAfterTheFirstTutorialAndNeverInTheColosseum) {
    using enum eCharacterCourageType;
    GlobalData::Data().IsShowTutorial = true;
    CharacterData hero = Hero("cap");
    // Courage of 75 against a maximum of 100 and a rate of 2 gives Super 75 / 200 of the time and
    // Stupid 25 / 200: 1500 and 500 of 4000 draws.
    hero.ability.courage = 75;
    const auto drawMany = [&] {
        std::map<eCharacterCourageType, int> counts;
        for (int i = 0; i < 4000; ++i) ++counts[CharacterDataExtensions::GetCourageState(hero)];
        return counts;
    };
    EXPECT_EQ(drawMany()[Normal], 4000);

    Game().TutorialCompletes.insert(eTutorialState::FactoryPurchase);
    auto counts = drawMany();
    // The margins are nearly four standard deviations wide, so chance alone will rarely break the
    // test.
    EXPECT_NEAR(counts[Super], 1500, 120);
    EXPECT_NEAR(counts[Stupid], 500, 80);

    Game().CurrentGameState = eGameState::Colosseum;
    EXPECT_EQ(drawMany()[Normal], 4000);
}

TEST_F(HeroStatsTest, TheStealingHelmetIsArmedOnlyInTheWorld) {
    // Stealing is the mask's grade 5 option, so without this the skill would be missing in every
    // state.
    ItemDataExtensions::SetGrade(*Item("mask"), 5);
    for (const auto state : {eGameState::World, eGameState::Raid, eGameState::BossChallenge, eGameState::Colosseum}) {
        Game().CurrentGameState = state;
        // A new hero is made for each state, so a skill armed in the world cannot linger into the
        // next one.
        CharacterData hero = Hero("mask");
        CharacterDataExtensions::UpdateHelmetSkill(hero);
        EXPECT_EQ(hero.helmetSkill != nullptr, state == eGameState::World) << static_cast<int>(state);
    }
}

}  // namespace
