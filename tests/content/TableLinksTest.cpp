// Every row and text that a row names exists.
#include "TableKeys/Define.h"
#include "content/ContentTest.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/ShopEnums.h"
#include "data/enums/SkinEnums.h"
#include "data/state/reward/RewardData.h"

namespace {

using TableLinks = ContentTest;

// Turns a table into the test that Require expects: is there a row with this key? The table is
// captured by reference, so it must outlive the returned function. The tables passed here belong
// to the data manager, which the fixture also holds by reference.
template <class Row>
auto RowOf(const Table<Row>& table) {
    return [&table](const std::string& key) { return table.Find(key) != nullptr; };
}

// Each call reads as target table, source table, columns of the source. Failures do not stop the
// test, so one run lists all the broken links. For a list column each entry is looked up, and an
// empty list passes because it has no entry to fail; where a list must have entries, the table
// rules check that separately.
TEST_F(TableLinks, RowsExist) {
    Require(RowOf(tables.TableCharacterDictionary), tables.TableFactoryLineDictionary, &TableFactoryLineData::unitKey);
    // The next line is another row of the same table, and a line with no successor leaves the cell
    // empty.
    RequireIfSet(RowOf(tables.TableFactoryLineDictionary), tables.TableFactoryLineDictionary,
                 &TableFactoryLineData::nextFactoryLineKey);
    // An empty machine list would pass here. The table rules demand the exact number of machines
    // for each line.
    Require(RowOf(tables.TableMachineDictionary), tables.TableFactoryLineDictionary,
            &TableFactoryLineData::machineKeyList);
    // A machine need not make an item. The table rules insist on one for helmet and weapon
    // machines only.
    RequireIfSet(RowOf(tables.TableItemDictionary), tables.TableMachineDictionary, &TableMachineData::itemKey);
    Require(RowOf(tables.TableItemResourceDictionary), tables.TableItemDictionary, &TableItemData::resourceKey);
    // An item may have no action, but the table rules require one of weapons.
    RequireIfSet(RowOf(tables.TableItemActionDictionary), tables.TableItemDictionary, &TableItemData::actionKey);
    Require(RowOf(tables.TableItemOptionDictionary), tables.TableItemDictionary, &TableItemData::optionKeyList);
    Require(RowOf(tables.TableSkinItemDictionary), tables.TableItemDictionary, &TableItemData::defaultSkinKey,
            &TableItemData::itemSkinKey);
    // A set must name all three of its pieces. The link back from a piece to its set, further
    // down, is optional, since a skin can stand outside any set.
    Require(RowOf(tables.TableSkinItemDictionary), tables.TableSkinItemSetDictionary, &TableSkinItemSetData::costumeKey,
            &TableSkinItemSetData::helmetKey, &TableSkinItemSetData::weaponKey);
    Require(RowOf(tables.TableSkinItemDictionary), tables.TableFactoryLineDictionary,
            &TableFactoryLineData::skinItemKey);
    RequireIfSet(RowOf(tables.TableSkinItemSetDictionary), tables.TableSkinItemDictionary,
                 &TableSkinItemData::skinSetKey);
    Require(RowOf(tables.TableMonsterDictionary), tables.TableBossChallengeDictionary,
            &TableBossChallengeData::monsterKey);
    Require(RowOf(tables.TableMonsterActionDictionary), tables.TableMonsterDictionary,
            &TableMonsterData::actionKeyList);
    Require(RowOf(tables.TableAffectDictionary), tables.TableItemActionDictionary, &TableItemActionData::affectKey);
    Require(RowOf(tables.TableAffectDictionary), tables.TableMonsterActionDictionary,
            &TableMonsterActionData::affectKey);
    // Affects without bullets pass with an empty list. Those of the Long type must have some,
    // which the table rules check.
    Require(RowOf(tables.TableBulletDictionary), tables.TableAffectDictionary, &TableAffectData::bulletKeyList);
    RequireIfSet(RowOf(tables.TableAbnormalDictionary), tables.TableItemActionDictionary,
                 &TableItemActionData::abnormalKey);
    RequireIfSet(RowOf(tables.TableAbnormalDictionary), tables.TableMonsterActionDictionary,
                 &TableMonsterActionData::abnormalKey);
    RequireIfSet(RowOf(tables.TableAbnormalDictionary), tables.TableSkillDictionary, &TableSkillData::abnormalKey);
    Require(RowOf(tables.TableElementalDictionary), tables.TableMonsterDictionary, &TableMonsterData::elementalKey);
    Require(RowOf(tables.TableElementalDictionary), tables.TableSkillDictionary, &TableSkillData::elementalKey);
    // The strong and weak columns point back into the elemental table itself, and either may be
    // empty.
    RequireIfSet(RowOf(tables.TableElementalDictionary), tables.TableElementalDictionary,
                 &TableElementalData::strongKey, &TableElementalData::weakKey);
    // The last stone has no next one, so the cell may be empty. That the links form a single chain
    // is checked in the table rules.
    RequireIfSet(RowOf(tables.TableMergeDictionary), tables.TableMergeDictionary, &TableMergeData::nextItemKey);
    Require(RowOf(tables.TableRelicDictionary), tables.TableBossChallengeDictionary, &TableBossChallengeData::relicKey);
    // The three reward columns hold chest keys, not reward types or amounts.
    Require(RowOf(tables.TableChestDictionary), tables.TableBossChallengeDictionary,
            &TableBossChallengeData::normalReward, &TableBossChallengeData::premiumReward1,
            &TableBossChallengeData::premiumReward2);
    RequireIfSet(RowOf(tables.TableSoundDictionary), tables.TableItemActionDictionary, &TableItemActionData::soundKey);
    RequireIfSet(RowOf(tables.TableSoundDictionary), tables.TableMonsterActionDictionary,
                 &TableMonsterActionData::soundKey);
    RequireIfSet(RowOf(tables.TableSoundDictionary), tables.TableSkillDictionary, &TableSkillData::soundKey);
    // One resource key serves two tables: a character needs a row under it here and another in the
    // table for the reveal, checked next.
    Require(RowOf(tables.ResourceCharacterDictionary), tables.TableCharacterDictionary,
            &TableCharacterDataEx::resourceKey);
    Require(RowOf(tables.ResourceOpenCharacterDictionary), tables.TableCharacterDictionary,
            &TableCharacterDataEx::resourceKey);
    Require(RowOf(tables.ResourceMonsterDictionary), tables.TableMonsterDictionary, &TableMonsterData::resourceKey);
    Require(RowOf(tables.ResourceFactoryLineGradeDictionary), tables.TableFactoryLineLevelList,
            &TableFactoryLine_LevelData::resourceFactoryLineKey);

    // These two keys come from the define table instead of a column, so the name is fetched first
    // and then looked up by hand.
    EXPECT_TRUE(tables.TableMergeDictionary.Find(tables.GetDefineName(TableKeys::Define_FIRST_MERGE_KEY)));
    EXPECT_TRUE(tables.TableAffectDictionary.Find(tables.GetDefineName(TableKeys::Define_ROBOKING_ATTACK_AFFECT_KEY)));
}

// Covers links that Require cannot express, because another column of the same row decides which
// table the key belongs to, or because the key is stored as a number.
TEST_F(TableLinks, RowsExistWhereTheKindOfRowChoosesTheTable) {
    for (const auto& option : tables.TableItemOptionDictionary) {
        // The column holds a plain number, so it is cast to the enum before it is compared.
        const auto type = static_cast<eItemOptionEffectValueType>(option.effectValueType);
        if (type == eItemOptionEffectValueType::Elemental) {
            EXPECT_TRUE(tables.TableElementalDictionary.Find(option.effectKey)) << option.Key;
        } else if (type == eItemOptionEffectValueType::Action) {
            EXPECT_TRUE(tables.TableItemActionDictionary.Find(option.effectKey)) << option.Key;
        } else if (!option.effectKey.empty()) {
            // Any other type may leave the key empty. If it is set, it must name an abnormal
            // state.
            EXPECT_TRUE(tables.TableAbnormalDictionary.Find(option.effectKey)) << option.Key;
        }
    }
    for (const auto& skin : tables.TableSkinItemDictionary) {
        // The same column names a character resource for a costume and an item resource for any
        // other skin.
        if (static_cast<eSkinType>(skin.skinType) == eSkinType::Costume) {
            EXPECT_TRUE(tables.ResourceCharacterDictionary.Find(skin.resourceKey)) << skin.Key;
        } else {
            EXPECT_TRUE(tables.TableItemResourceDictionary.Find(skin.resourceKey)) << skin.Key;
        }
    }
    // A hero package's reward is an item for the line whose hero it names.
    for (const auto& offer : tables.TableShopDictionary) {
        if (offer.shopItemType != static_cast<int>(eShopItemType::HeroPackage)) continue;
        // The count column is a number while rows are keyed by text, hence the conversion: 7 looks
        // for the row "7".
        EXPECT_TRUE(tables.GetTableCharacterData(std::to_string(offer.rewardCount1))) << offer.Key;
    }
    // A skill book on the adventure track opens the skill of its world.
    for (const auto& milestone : tables.TableAdventureItemDictionary) {
        if (milestone.adventureRewardType != static_cast<int>(eRewardType::SkillBook)) continue;
        // The link is not a key at all but a match of two numbers: some skill must unlock in the
        // world that the milestone belongs to.
        EXPECT_TRUE(tables.TableSkillDictionary.First([&](const auto& skill) {
            return skill.unlockWorld == milestone.worldMapNum;
        })) << milestone.Key;
    }
    // Pass rewards mix two kinds of number in one column. Values from 100000 up must be gear keys:
    // 100001 needs a gear row, while 12 passes without a lookup.
    constexpr int kLowestGearKey = 100000;
    for (const auto& level : tables.TablePassDictionary) {
        for (int reward : {level.FreeReward, level.PassReward}) {
            EXPECT_TRUE(reward < kLowestGearKey || tables.TableGearDictionary.Find(std::to_string(reward)))
                << level.Key;
        }
    }
}

// Same scheme as for rows, with the text table as the target throughout. It proves that a key has
// a row, not that the text in the row is filled in.
TEST_F(TableLinks, TextsExist) {
    const auto isText = RowOf(tables.TableLocalizeDictionary);
    Require(isText, tables.TableCharacterDictionary, &TableCharacterDataEx::nameKey, &TableCharacterDataEx::descKey);
    Require(isText, tables.TableMonsterDictionary, &TableMonsterData::nameKey);
    // Monsters may be silent, so only the name is compulsory.
    RequireIfSet(isText, tables.TableMonsterDictionary, &TableMonsterData::dialogueKey);
    Require(isText, tables.TableFactoryLineDictionary, &TableFactoryLineData::factoryPurchaseDescKey);
    Require(isText, tables.TableItemDictionary, &TableItemData::nameKey);
    Require(isText, tables.TableItemOptionDictionary, &TableItemOptionData::nameKey, &TableItemOptionData::descKey);
    Require(isText, tables.TableElementalDictionary, &TableElementalData::localizeKey);
    Require(isText, tables.TableMergeDictionary, &TableMergeData::nameKey);
    Require(isText, tables.TableSkillDictionary, &TableSkillData::nameKey, &TableSkillData::descKey,
            &TableSkillData::effectDescKey1);
    // The first description is compulsory and the second, below, optional, so a training may
    // describe one effect or two.
    Require(isText, tables.TableTrainingDictionary, &TableTrainingData::nameKey, &TableTrainingData::effectNameKey,
            &TableTrainingData::effectDescKey1);
    RequireIfSet(isText, tables.TableTrainingDictionary, &TableTrainingData::effectDescKey2);
    Require(isText, tables.TableRelicDictionary, &TableRelicData::nameKey, &TableRelicData::descKey);
    Require(isText, tables.TableSkinItemDictionary, &TableSkinItemData::nameKey);
    RequireIfSet(isText, tables.TableSkinItemDictionary, &TableSkinItemData::gainConditionNameKey);
    // These columns hold text keys although they are called names.
    Require(isText, tables.TableSkinItemSetDictionary, &TableSkinItemSetData::setEffectName2,
            &TableSkinItemSetData::setEffectName3);
    Require(isText, tables.TableShopDictionary, &TableShopData::nameKey);
    Require(isText, tables.TableShopDailyDictionary, &TableShopDailyData::nameKey);
    Require(isText, tables.TableQuestDailyDictionary, &TableQuest_DailyData::titleKey);
    Require(isText, tables.TableQuestAchievementDictionary, &TableQuest_AchievementData::titleKey);
    // From here on the rows may go without text, so an empty cell is no error.
    RequireIfSet(isText, tables.TableAdventureItemDictionary, &TableAdventureItemData::suffixTextKey);
    RequireIfSet(isText, tables.TableTutorialDictionary, &TableTutorialData::scriptKey);
    RequireIfSet(isText, tables.TableGuideDictionary, &TableGuideData::nameKey, &TableGuideData::stringKey);
}

}  // namespace
