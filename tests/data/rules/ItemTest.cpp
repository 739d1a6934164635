/*
 * Covers the rules of single items: the bonus they give, the options their grades open, levelling,
 * promotion, random draws and the texts of options. Constants and extra rows are set before Start,
 * and the tests then change the records of the shared user directly. Draws and promotions return a
 * new record and leave the source item as it was, so results are read from what the call returns.
 * Expected values are mostly written as products, to show which factor comes from where.
 */
#include <set>

#include "FactoryFixture.h"

namespace {

using namespace ItemDataExtensions;
using ItemTest = FactoryFixture;

TEST_F(ItemTest, TheBonusGrowsWithGradeLevelAndTheRareOption) {
    Start();
    ItemData& blade = *Item("blade");
    EXPECT_EQ(GetAbilityItem(blade).atkRate, 0.25f);
    EXPECT_EQ(GetElemental(blade), "300010001");

    blade.level = 4;
    SetGrade(blade, 3);
    Game().CalculateSkinEffectValue(eSkinSetEffectType::AllATKSpeed, 0.25f);
    Game().CalculateSkinEffectValue(eSkinSetEffectType::AllCritical, 0.5f);
    const AbilityDataItem bonus = GetAbilityItem(blade);
    // Levels count from zero, so level 4 multiplies the base 0.25 by five; the grade brings the 4
    // and the option the 1.5, which makes 7.5. All factors are exact in binary, so a plain
    // equality holds.
    EXPECT_EQ(bonus.atkRate, 4 * (0.25f * 5) * 1.5f);
    // The skin effect of 0.5 is a fraction, while critical chance is in points, so it adds 50.
    EXPECT_EQ(bonus.criPer, 25 * 2 + 50);
    EXPECT_EQ(bonus.atkSpeed, 1.5f);
    EXPECT_EQ(GetElemental(blade), "flame");
    EXPECT_EQ(GetAbilityItem(*Item("cap")).criPer, 0) << "only weapons gain critical chance";
}

TEST_F(ItemTest, EachGradeOpensOneTypedOptionWhileTheRowHasAny) {
    Start();
    ItemData& cap = *Item("cap");
    SetGrade(cap, 4);
    EXPECT_EQ(GetItemOptionData(cap, eGradeType::Normal), nullptr);
    EXPECT_EQ(GetItemOptionData(cap, eGradeType::SuperLegend), nullptr);
    // The Legend option of the cap is an active skill, so asking for it as an ability gives null
    // rather than a record of the wrong type.
    EXPECT_EQ(GetItemOptionData<ItemOptionAbilityData>(cap, eGradeType::Legend), nullptr);
    EXPECT_EQ(GetItemOptionData<ItemOptionActiveSkillData>(cap, eGradeType::Legend)->GetFirstSkillValueData()->value,
              "bash");

    // The list ends with the options the row has: grade 8 still opens two.
    SetGrade(*Item("blade"), 8);
    EXPECT_EQ(Item("blade")->itemOptionList.size(), 2u);
}

TEST_F(ItemTest, HelmetPassivesServeByTheWearersClass) {
    Start();
    const auto passive = [](eClassType asker, eItemOptionEffectValueType type) {
        return Game().GetItemOptionPassiveValue(asker, eGradeType::SuperLegend, type);
    };
    for (const char* helmet : {"cap", "hood", "crown"}) SetGrade(*Item(helmet), 5);

    FactoryLineData& bow = Buy("bow");
    // Has to be read before the sword line is bought, because a swordsman turns the same aura on
    // for everyone.
    EXPECT_EQ(passive(eClassType::Sword, eItemOptionEffectValueType::AttackNHPRate), 0) << "a short aura on an archer";
    Buy("sword");
    EXPECT_EQ(GetAbilityItem(*Item("bow")).atkRate, 0.5f * 2) << "on a swordsman it serves everyone";

    // The crown takes the helmet place on the bow line, and its critical bonus reaches the archer
    // but not a swordsman who asks.
    FactoryDataExtensions::SetEquipItem(bow, Item("crown"));
    EXPECT_EQ(GetAbilityItem(*Item("bow")).criPer, 25);
    EXPECT_EQ(passive(eClassType::Sword, eItemOptionEffectValueType::CriticalRate), 0);
}

TEST_F(ItemTest, ExperienceBeyondTheCapWaitsForThePromotion) {
    Define("ITEM_LVUP_DEFAULT", 10);
    Define("ITEM_LVUP_POW", 2);
    Define("ITEM_PROMOTION_PRICE_RATE", 3);
    DefineList("EQUIPMENT_MAXLEVEL", "2,10");
    Start();
    ItemData& blade = *Item("blade");
    AddExp(blade, 9);
    EXPECT_FALSE(UpdateLevelUp(blade));
    // Level n costs 10 * 2^n. The total of 75 pays 10 for the first level, and grade 1 stops there
    // because its entry of 2 allows levels 0 and 1. The other 65 stay as experience.
    AddExp(blade, 1 + 20 + 40 + 5);
    EXPECT_TRUE(UpdateLevelUp(blade));
    EXPECT_EQ(blade.level, 1);
    EXPECT_EQ(blade.exp, 65);

    blade.skinKey = "goldBlade";
    // Grade 2 raises the cap, so the 65 waiting pay 20 and 40 at once, leading to level 3 with 5
    // left.
    const auto promoted = OnPromotion(blade);
    EXPECT_EQ(blade.gradeLevel, 1);
    EXPECT_EQ(std::tuple(promoted->gradeLevel, promoted->level, promoted->exp), std::tuple(2, 3, 5));
    EXPECT_EQ(promoted->SkinData(), ItemSkin("goldBlade"));
    // The price is the rate to the power of the grade: 3^2 = 9.
    EXPECT_EQ(GetGradePromotionPrice(*promoted), 9);

    SetGrade(blade, 7);
    // Grades past the end of the list use its last entry, and the highest level is one less than
    // the entry.
    EXPECT_EQ(GetMaxLevel(blade), 9);
}

TEST_F(ItemTest, OnlyOwnedItemsCountTowardsFactoryPowerAndTotalLevel) {
    Define("FACTORYPOWER_RATE_1", 1);
    Define("FACTORYPOWER_RATE_2", 5);
    Start();
    Buy("sword");
    ItemData better("blade");
    better.isLock = false;
    better.gradeLevel = 2;
    better.level = 2;
    SetItem(*Item("blade"), better);
    // The blade counts its rate 5 times level 2 plus one, which is 15, and the other owned item
    // adds 1.
    EXPECT_EQ(Game().FactoryPower(), 1 + 5 * 3);
    EXPECT_EQ(Game().GetTotalItemLevel(), 1 + 3);
}

TEST_F(ItemTest, EachBoxDrawsGradesByItsOwnChances) {
    Define("ITEM_NORMAL_DRAW_SUPERLEGEND_PER", 10);
    Define("ITEM_NORMAL_DRAW_UNIQUE_PER", 20);
    Define("ITEM_NORMAL_DRAW_RARE_PER", 30);
    Define("ITEM_HIGH_DRAW_LEGEND_PER", 100);
    Start();
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[OnDrawNormal(*Item("cap"))->gradeLevel];
    // Rare, unique and superlegend take 30, 20 and 10 percent of 2000 draws and normal gets the
    // remaining 40. For legend the tolerance is zero too, so a single one fails.
    for (const auto& [grade, expected] : {std::pair{5, 200}, {4, 0}, {3, 400}, {2, 600}, {1, 800}}) {
        EXPECT_NEAR(counts[grade], expected, expected / 4.0) << grade;
    }
    EXPECT_EQ(OnDrawHigh(*Item("cap"))->itemOptionList.size(), 3u);
    EXPECT_EQ(Item("cap")->gradeLevel, 1);
    EXPECT_EQ(User().normalItemDrawCount, 2000);
    EXPECT_EQ(User().highItemDrawCount, 1);
}

TEST_F(ItemTest, AGradeRewardPicksOnlyItemsItWouldImprove) {
    Start();
    const auto picks = [](eClassType classType, eItemType itemType) {
        std::set<std::string> keys;
        for (int i = 0; i < 100; ++i) {
            // No item qualifies in the first case, and the draw then returns null.
            if (const auto item = Game().GetRandomItemData(eRewardType::RandomEquip_Grade3, classType, itemType))
                keys.insert(item->Key);
        }
        return keys;
    };
    EXPECT_THAT(picks(eClassType::None, eItemType::None), testing::IsEmpty());

    Buy("sword");
    Item("cap")->gradeLevel = Item("mask")->gradeLevel = 3;
    // Without a class, only items for the line already bought are drawn. The mask still qualifies
    // at grade 3 while the cap does not, so the grade alone does not decide.
    EXPECT_THAT(picks(eClassType::None, eItemType::None), testing::ElementsAre("blade", "mask"));
    // Naming a class drops the need for a line of that class: no bow has been bought here.
    EXPECT_THAT(picks(eClassType::Bow, eItemType::Helmet), testing::ElementsAre("crown", "hood"));
}

TEST_F(ItemTest, OptionTextsAreFilledFromTheRowsTheyName) {
    Rows("Elemental",
         "Key|localizeKey|weakKey\n"
         "flame|Flame|frost\n"
         "frost|Frost|");
    Rows("ItemAction",
         "Key|atkRate|abnormalKey\n"
         "bash|2.5|daze");
    Rows("Abnormal",
         "Key|effectValue\n"
         "daze|-0.75");
    Rows("ItemOption",
         "Key|actionRateMin|descKey\n"
         "203000010|0.25|one in {0}");
    Start();
    using GameData_ItemOption_Extensions::GetOptionDescription;
    // Unconnected, a text is its own key.
    const auto rowOf = [](const char* key) {
        // The row is copied, so the template texts never reach the table.
        TableItemOptionData row = *DataManager::GetTableItemOptionData(key);
        row.nameKey = row.descKey = "{0}/{1}/{2}";
        return row;
    };
    EXPECT_EQ(GetOptionDescription(rowOf("sharp")), "50//");
    EXPECT_EQ(GetOptionDescription(rowOf("fire")), "Flame/Frost/");
    // Rates print as percentages without a sign: the action's 2.5 becomes 250 and the abnormal's
    // -0.75 becomes 75.
    EXPECT_EQ(GetOptionDescription(rowOf("stun")), "50/250/75");
    // The third line of text comes from another option row, whose actionRateMin of 0.25 fills its
    // own {0} as 25.
    EXPECT_EQ(GetOptionDescription(rowOf("steal")), "200/50/\n<size=30><color=yellow>one in 25</color></size>");
    EXPECT_THAT(GameData_ItemOption_Extensions::GetOptionName(rowOf("fire")), testing::StartsWith("Flame/"));

    TableItemOptionData shield = rowOf("steal");
    shield.effectValueType = static_cast<int>(eItemOptionEffectValueType::HelmetSkillShield);
    shield.effectValue = 3;
    // A shield's value prints as it stands, so 3 stays 3 and does not become 300.
    EXPECT_THAT(GetOptionDescription(shield), testing::StartsWith("200/3/"));

    EXPECT_EQ(SetTextColorHex(eGradeType::Rare, "x"), "<color=#e1af00>x</color>");
    EXPECT_EQ(SetTextColorHex(eGradeType{9}, "x"), "<color=#000000>x</color>");
}

}  // namespace
