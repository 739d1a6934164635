/*
 * Uses the management popup to equip and gain items and costumes, then follows the effect to the
 * line's ability, its power text, its machines and its heroes. The fixture buys a line, unlocks
 * items and opens the popup; tests press escape before they read the line itself. Abilities are
 * computed afresh from the record at each call, so values taken before and after a tap can be
 * compared.
 */
#include "core/UtilText.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/ui/Image.h"
#include "factory/FactoryTest.h"

namespace {

class ManagementTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        BuyFirstLine();
        // The five seconds let the line start producing before the popup opens.
        Play("console UnlockItemAll 1\n wait 5\n tap ButtonManagement\n wait 0.5");
    }

    static AbilityData Ability() { return FactoryDataExtensions::GetFactoryAbility(Record(), eGameState::World); }

    void ExpectPowerOnTheLine() {
        // The line shows power per second: a hero of power 100 made every 5 seconds counts as 20.
        const Infinite power = Ability().GetPower() / FactoryDataExtensions::GetFactoryLineProductSecond(Record());
        Play("expect-text FactoryLine/Power " + Util::GetValueText(power));
    }
};

TEST_F(ManagementTest, AnEquippedWeaponReachesTheMachineTheNextHeroesAndTheLinesPower) {
    const auto weapon = Record().weaponItemDataList.at(1);
    // Grade and level are raised so that the second weapon surely beats the first; the assertion
    // below guards that premise.
    ItemDataExtensions::SetGrade(*weapon, 3);
    weapon->level = 20;
    const float oldRate = ItemDataExtensions::GetAbilityItem(*Record().weaponItemDataList.at(0)).atkRate;
    const float newRate = ItemDataExtensions::GetAbilityItem(*weapon).atkRate;
    ASSERT_GT(newRate, oldRate);
    const auto attack = [] { return static_cast<float>(Ability().atk); };
    Record().level = 200;
    const float before = attack();

    Play("tap TabWeapons\n tap Weapons/Card[2]/ButtonInfo\n wait 0.5\n tap equipButton");
    EXPECT_THAT(Part("Forge/Item")->GetComponent<Image>()->GetSprite()->name, testing::HasSubstr("weapon_sword_2"));
    // The rate acts as a factor of one plus itself. With rates of 0.1 and 0.32 attack would grow
    // by 1.32 / 1.1 = 1.2.
    EXPECT_NEAR(attack() / before, (1 + newRate) / (1 + oldRate), 0.01);
    Play("key escape");
    ExpectPowerOnTheLine();

    // After twenty seconds the hero at the back of the list has passed the forge since the change,
    // so it carries the new weapon.
    Play("wait 20");
    const UnitCharacter& hero = *Line()->CharacterList.back();
    EXPECT_EQ(hero.CharacterData->itemWepone, weapon);
    EXPECT_TRUE(Wears(hero, "weapon_sword_2"));
}

TEST_F(ManagementTest, ABoughtCostumeCountsAtOnceAndDressesTheNextHeroes) {
    User().jewel = 100000;
    const Infinite before = Ability().GetPower();
    Play("tap GoBuyButton\n until touchHint\n tap touchHint\n tap Costumes/ButtonEquip[2]\n key escape");
    EXPECT_GT(Ability().GetPower(), before);
    ExpectPowerOnTheLine();

    // Longer than one production cycle, so the hero at the front was made after the costume
    // changed.
    Play("wait 7");
    EXPECT_EQ(Line()->CharacterList.front()->SkeletonAnimation->SkinName(),
              DataManager::GetTableSkinItemData(Record().costumeKey)->skeletonCharacterSkinName);
}

// The gold bonus of a set's costume is no rate of the line, so only the skin effects can bring it.
TEST_F(ManagementTest, AGainedCostumeBringsItsGoldBonusAtOnce) {
    constexpr std::string_view kSetCostume = "202110001";
    const auto costume = *std::ranges::find(Record().skinCostumeList, kSetCostume, &SkinData::Key);
    const float goldRate = DataManager::GetTableSkinItemData(kSetCostume)->goldRate;
    // With a rate of zero the final comparison would pass without the bonus.
    ASSERT_GT(goldRate, 0);
    costume->isLock = false;
    costume->noticeMark = eNoticeIconMarkType::New;
    const float before = State().GetSkinEffectValue(eSkinSetEffectType::GoldRate);

    // The costume was changed directly in the data, so the script leaves the tab and returns
    // before it looks for the button.
    Play("tap TabHelmets\n tap TabCostumes\n tap GoGainButton");
    EXPECT_TRUE(costume->isGain);
    EXPECT_FLOAT_EQ(State().GetSkinEffectValue(eSkinSetEffectType::GoldRate), before * (1 + goldRate));
}

}  // namespace
