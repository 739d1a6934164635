/*
 * Checks the arithmetic on a single set of hero stats and the rates between elements. Most tests
 * fill an AbilityData by hand and compare its results, turned into plain numbers by Real, with
 * values worked out on paper. Start is called where constants or table rows are needed.
 */
#include "FactoryFixture.h"
#include "Numbers.h"
#include "data/state/ability/ElementalData.h"

namespace {

using AbilityTest = FactoryFixture;

TEST_F(AbilityTest, CompletingAppliesOnlyPositiveRatesAndOnlyOnce) {
    AbilityData ability;
    ability.atk = ability.hp = 100;
    ability.atkRate = -0.2f;
    ability.hpRate = 0.5f;
    ability.CompleteData();
    // The first call sets the rates to 0 once they are used, so the second has nothing to apply.
    // The negative attack rate is cleared without lowering the attack.
    ability.CompleteData();
    EXPECT_EQ(Real(ability.atk), 100);
    EXPECT_EQ(Real(ability.hp), 150);
    EXPECT_EQ(ability.atkRate, 0);

    EXPECT_EQ(Real((ability + ability).hp), 300);
    // Adding sums the current health but not the maximum, and subtracting stops at 0.
    EXPECT_EQ(Real((ability + ability).maxHP), 150);
    EXPECT_EQ(Real((AbilityData{} - ability).hp), 0);
}

TEST_F(AbilityTest, DefenceTakesThousandthsOfAHitAndNeverHeals) {
    AbilityData ability;
    ability.atk = 1000;
    // Damage is 1000 * (1 - def / 1000), so 250 leaves 750. Above 1000 the factor would turn
    // negative, and the result is held at 0.
    for (const auto& [def, damage] : {std::pair{0.f, 1000}, {250.f, 750}, {1000.f, 0}, {1500.f, 0}}) {
        EXPECT_EQ(Real(ability.GetDamage(def)), damage) << def;
    }
}

TEST_F(AbilityTest, PowerWeighsDamageToughnessCourageAndLifeTime) {
    Start();
    AbilityData ability;
    ability.atk = 100;
    ability.hp = 10;
    ability.atkSpeed = 2;
    ability.criPer = 25;
    ability.def = 500;
    ability.lifeTime = 4;
    // atkSpeed is the time between attacks: 100 / 2 = 50 a second, raised by half through
    // criticals to 75.
    EXPECT_EQ(Real(ability.GetDPS()), 75);
    EXPECT_FLOAT_EQ(ability.GetCouragePowerRate(), 0.5f);

    ability.courage = 100;
    EXPECT_FLOAT_EQ(ability.GetCouragePowerRate(), 2);
    // Defence of 500 halves the damage taken and so doubles the worth of health. The tolerance is
    // for float rounding in a product of 12000.
    EXPECT_NEAR(Real(ability.GetPower()), 75 * 10 / 0.5 * 2 * 4, 30);

    // An interval of 0 gives no power instead of a division by zero.
    ability.atkSpeed = 0;
    EXPECT_EQ(Real(ability.GetPower()), 0);
}

TEST_F(AbilityTest, AnElementIsStrongOrWeakOnlyAgainstThoseItsRowNames) {
    Rows("Elemental",
         "Key|index|strongKey|strongRate|weakKey|weakRate|iconName\n"
         "flame|4|frost|1.5|venom|0.5|flameIcon");
    Start();
    const ElementalData flame("flame"), frost("frost"), venom("venom");
    EXPECT_EQ(flame.GetElementalType(), eElemental::Fire);
    EXPECT_EQ(flame.GetElementalRate(frost), 1.5f);
    EXPECT_EQ(flame.GetElementalRate(venom), 0.5f);
    EXPECT_EQ(flame.GetElementalRate(flame), 1);
    // This rate looks at the strong side alone, so the weakness against venom does not lower it.
    EXPECT_EQ(flame.GetElementStrongRate(venom), 1);
    EXPECT_EQ(flame.GetSprite(), "flameIcon");

    // Frost has no row.
    EXPECT_EQ(frost.GetElementalType(), eElemental::Normal);
    // Rates are read from the attacker's row. Flame is strong against frost, but that says nothing
    // about frost attacking flame.
    EXPECT_EQ(frost.GetElementalRate(flame), 1);
    EXPECT_EQ(frost.GetSprite(), "ui_313");
}

}  // namespace
