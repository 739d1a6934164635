/*
 * Reads a table document into typed tables and serves their rows by key. Load goes through the
 * schemas one at a time, turns the rows of each into records and hands them to the matching table;
 * the level thresholds of factory lines are first extended with generated rows. The static getters
 * then reach the one set through Current and return pointers into it. Load has to run before a
 * lookup can find a row.
 */
#include "data/tables/GameTables.h"

#include "data/DataManager.h"
#include "data/tables/TableDocument.h"
#include "data/tables/TableRow.h"
#include "engine/base/Random.h"

namespace {

// Together with the step below, this carries the thresholds 25000 levels past the last authored
// row.
constexpr int kGeneratedLevelRows = 1000;
constexpr int kLevelsPerGeneratedRow = 25;

// Builds the records in document order. A Row type needs a default constructor and a Read that
// takes a TableRow.
template <class Row>
std::vector<Row> ReadRows(const TableDocument& document, std::string_view schema) {
    std::vector<Row> rows;
    document.ForEachRow(schema, [&](TableRow& row) { rows.emplace_back().Read(row); });
    return rows;
}

// The table's element type picks the record to read, so a call in Load names just the table and
// its schema.
template <class Row>
void Fill(Table<Row>& table, const TableDocument& document, std::string_view schema) {
    table.Assign(ReadRows<Row>(document, schema));
}

// Lines are levelled far beyond the authored rows, so the table goes on at a steady pace from its last one.
void AddFactoryLineLevelData(std::vector<TableFactoryLine_LevelData>& rows, int count) {
    // There is no last row to continue from, so an empty table stays empty.
    if (rows.empty()) return;
    for (int i = 0; i < count; ++i) {
        // A copy of the newest row, so the steps add up: after an authored lineLevel of 500 come
        // 525, 550 and so on. Fields not changed below keep the values of the last authored row.
        // It has to be a copy and not a reference, since push_back may move the vector's storage.
        TableFactoryLine_LevelData next = rows.back();
        // The copy would otherwise repeat the key of the row before it. The new key is random, so
        // code cannot name a generated row by a fixed key.
        next.Key = Random::Guid();
        next.index += 1;
        next.gradeLevel += 1;
        next.lineLevel += kLevelsPerGeneratedRow;
        rows.push_back(std::move(next));
    }
}

}  // namespace

GameTables::GameTables() = default;
GameTables::~GameTables() = default;

// Every getter in this file goes through here. The instance is dereferenced without a check, so it
// must exist before the first lookup.
const GameTables& GameTables::Current() {
    return *DataManager::Instance();
}

// The text is the schema's name in the document and must match it exactly; it does not always
// follow the member's name, as with "Quest_Daily" and "Item_Resource". The tables are filled one
// after another, so an exception partway leaves the earlier ones already filled.
void GameTables::Load(const TableDocument& document) {
    Fill(TableDefineDictionary, document, "Define");
    Fill(TableCharacterDictionary, document, "Character");
    Fill(TableMonsterDictionary, document, "Monster");
    Fill(TableMonsterActionDictionary, document, "MonsterAction");
    Fill(TableFactoryLineDictionary, document, "FactoryLine");
    Fill(TableMachineDictionary, document, "Machine");
    Fill(TableItemDictionary, document, "Item");
    Fill(TableItemActionDictionary, document, "ItemAction");
    Fill(TableItemResourceDictionary, document, "Item_Resource");
    Fill(TableSkillDictionary, document, "Skill");
    Fill(TableRelicDictionary, document, "Relic");
    Fill(TableChestDictionary, document, "Chest");
    Fill(TableBossChallengeDictionary, document, "BossChallenge");
    Fill(TableAffectDictionary, document, "Affect");
    Fill(TableBulletDictionary, document, "Bullet");
    Fill(TableAbnormalDictionary, document, "Abnormal");
    Fill(TableElementalDictionary, document, "Elemental");
    Fill(TableMergeDictionary, document, "Merge");
    Fill(TableShopDictionary, document, "Shop");
    Fill(TableShopDailyDictionary, document, "ShopDaily");
    Fill(TableShopRaidDictionary, document, "ShopRaid");
    Fill(TableQuestDailyDictionary, document, "Quest_Daily");
    Fill(TableQuestAchievementDictionary, document, "Quest_Achievement");
    Fill(TableTrainingDictionary, document, "Training");
    Fill(TableSkinItemDictionary, document, "SkinItem");
    Fill(TableSkinItemSetDictionary, document, "SkinItemSet");
    Fill(TableAdventureItemDictionary, document, "AdventureItem");
    Fill(TableTutorialDictionary, document, "Tutorial");
    Fill(TableGuideDictionary, document, "Guide");
    Fill(TableGearDictionary, document, "Gear");
    Fill(TableSoundDictionary, document, "Sound");
    Fill(TablePassDictionary, document, "Pass");
    Fill(TablePvPRatingDictionary, document, "PvPRating");
    Fill(TablePvPGradeDictionary, document, "PvPGrade");
    Fill(TablePvPNameDictionary, document, "PvPName");
    Fill(TableBadWordsDictionary, document, "BadWords");
    Fill(TableLocalizeDictionary, document, "Localize");
    Fill(TableLogEventDictionary, document, "LogEvent");
    Fill(TableItemOptionDictionary, document, "ItemOption");
    Fill(ResourceCharacterDictionary, document, "ResourceCharacter");
    // Shares its record type with the table above but reads another schema, so swapping the two
    // names would still compile.
    Fill(ResourceOpenCharacterDictionary, document, "ResourceOpenCharacter");
    Fill(ResourceMonsterDictionary, document, "ResourceMonster");
    Fill(ResourceFactoryLineGradeDictionary, document, "ResourceFactoryLineGrade");
    Fill(ResourceBattleSkinDictionary, document, "ResourceBattleSkin");
    Fill(ResourceRaidSkinDictionary, document, "ResourceRaidSkin");

    // Read apart from Fill, because the rows must be extended while they are still in a plain
    // vector. The table receives them once, complete, and the vector is moved in rather than
    // copied.
    auto levels = ReadRows<TableFactoryLine_LevelData>(document, "FactoryLine_Level");
    AddFactoryLineLevelData(levels, kGeneratedLevelRows);
    TableFactoryLineLevelList.Assign(std::move(levels));
}

// The model for the getters below. The row stays the table's property, so callers must not delete
// it, and they test for null before use. The key must not be built from a null char pointer, which
// std::string_view does not accept.
const TableDefineData* GameTables::GetTableDefineData(std::string_view key) {
    return Current().TableDefineDictionary.Find(key);
}

// Picked when the argument is text; a class number goes to the overload that takes an int.
const TableCharacterDataEx* GameTables::GetTableCharacterData(std::string_view key) {
    return Current().TableCharacterDictionary.Find(key);
}

const TableMonsterData* GameTables::GetTableMonsterData(std::string_view key) {
    return Current().TableMonsterDictionary.Find(key);
}

const TableMonsterActionData* GameTables::GetTableMonsterActionData(std::string_view key) {
    return Current().TableMonsterActionDictionary.Find(key);
}

// Finds the line itself. The thresholds for its levels are in TableFactoryLineLevelList, which is
// looked up by level and not by key.
const TableFactoryLineData* GameTables::GetTableFactoryLineData(std::string_view key) {
    return Current().TableFactoryLineDictionary.Find(key);
}

const TableMachineData* GameTables::GetTableMachineData(std::string_view key) {
    return Current().TableMachineDictionary.Find(key);
}

const TableItemData* GameTables::GetTableItemData(std::string_view key) {
    return Current().TableItemDictionary.Find(key);
}

const TableItemActionData* GameTables::GetTableItemActionData(std::string_view key) {
    return Current().TableItemActionDictionary.Find(key);
}

// Searches the table read from "Item_Resource", which is separate from the item table of
// GetTableItemData.
const TableItem_ResourceData* GameTables::GetTableItemResourceData(std::string_view key) {
    return Current().TableItemResourceDictionary.Find(key);
}

const TableSkillData* GameTables::GetTableSkillData(std::string_view key) {
    return Current().TableSkillDictionary.Find(key);
}

const TableRelicData* GameTables::GetTableRelicData(std::string_view key) {
    return Current().TableRelicDictionary.Find(key);
}

const TableChestData* GameTables::GetTableChestData(std::string_view key) {
    return Current().TableChestDictionary.Find(key);
}

const TableBossChallengeData* GameTables::GetTableBossChallengeData(std::string_view key) {
    return Current().TableBossChallengeDictionary.Find(key);
}

const TableAffectData* GameTables::GetTableAffectData(std::string_view key) {
    return Current().TableAffectDictionary.Find(key);
}

const TableBulletData* GameTables::GetTableBulletData(std::string_view key) {
    return Current().TableBulletDictionary.Find(key);
}

const TableAbnormalData* GameTables::GetTableAbnormalData(std::string_view key) {
    return Current().TableAbnormalDictionary.Find(key);
}

const TableElementalData* GameTables::GetTableElementalData(std::string_view key) {
    return Current().TableElementalDictionary.Find(key);
}

const TableMergeData* GameTables::GetTableMergeData(std::string_view key) {
    return Current().TableMergeDictionary.Find(key);
}

const TableShopData* GameTables::GetTableShopData(std::string_view key) {
    return Current().TableShopDictionary.Find(key);
}

// Daily, raid and ordinary shop rows are in separate tables, and a key is searched in one of them
// alone.
const TableShopDailyData* GameTables::GetTableShopDailyData(std::string_view key) {
    return Current().TableShopDailyDictionary.Find(key);
}

const TableShopRaidData* GameTables::GetTableShopRaidData(std::string_view key) {
    return Current().TableShopRaidDictionary.Find(key);
}

// This finds one known quest. The overloads with a player level pick at random instead.
const TableQuest_DailyData* GameTables::GetTableQuestDailyData(std::string_view key) {
    return Current().TableQuestDailyDictionary.Find(key);
}

const TableQuest_AchievementData* GameTables::GetTableQuestAchievementData(std::string_view key) {
    return Current().TableQuestAchievementDictionary.Find(key);
}

const TableTrainingData* GameTables::GetTableTrainingData(std::string_view key) {
    return Current().TableTrainingDictionary.Find(key);
}

const TableSkinItemData* GameTables::GetTableSkinItemData(std::string_view key) {
    return Current().TableSkinItemDictionary.Find(key);
}

const TableSkinItemSetData* GameTables::GetTableSkinItemSetData(std::string_view key) {
    return Current().TableSkinItemSetDictionary.Find(key);
}

// ClaimMilestone comes here with the key held by the player's milestone. If the table has no such
// row, the claim ends without a reward.
const TableAdventureItemData* GameTables::GetTableAdventureItemData(std::string_view key) {
    return Current().TableAdventureItemDictionary.Find(key);
}

const TableTutorialData* GameTables::GetTableTutorialData(std::string_view key) {
    return Current().TableTutorialDictionary.Find(key);
}

// Gives one row or null, whereas the overload with just a rate gives a list.
const TableGearData* GameTables::GetTableGearData(std::string_view key) {
    return Current().TableGearDictionary.Find(key);
}

const TableSoundData* GameTables::GetTableSoundData(std::string_view key) {
    return Current().TableSoundDictionary.Find(key);
}

// The text form finds one pass row; the form with a level returns a list.
const TablePassData* GameTables::GetTablePassData(std::string_view key) {
    return Current().TablePassDictionary.Find(key);
}

const TablePvPRatingData* GameTables::GetTablePvPRatingData(std::string_view key) {
    return Current().TablePvPRatingDictionary.Find(key);
}

const TablePvPGradeData* GameTables::GetTablePvPGradeData(std::string_view key) {
    return Current().TablePvPGradeDictionary.Find(key);
}

// Reads TableLocalizeDictionary, though its name lacks the Table part that the getters around it
// have.
const TableLocalizeData* GameTables::GetLocalizeData(std::string_view key) {
    return Current().TableLocalizeDictionary.Find(key);
}

const TableLogEventData* GameTables::GetTableLogEventData(std::string_view key) {
    return Current().TableLogEventDictionary.Find(key);
}

const TableItemOptionData* GameTables::GetTableItemOptionData(std::string_view key) {
    return Current().TableItemOptionDictionary.Find(key);
}

const ResourceCharacterData* GameTables::GetResourceCharacterData(std::string_view key) {
    return Current().ResourceCharacterDictionary.Find(key);
}

// Returns the same type as the getter above but from the other table, so the compiler will not
// notice if a caller picks the wrong one.
const ResourceCharacterData* GameTables::GetResourceOpenCharacterData(std::string_view key) {
    return Current().ResourceOpenCharacterDictionary.Find(key);
}

const ResourceMonsterData* GameTables::GetResourceMonsterData(std::string_view key) {
    return Current().ResourceMonsterDictionary.Find(key);
}

const ResourceFactoryLineGradeData* GameTables::GetResourceFactoryLineGradeData(std::string_view key) {
    return Current().ResourceFactoryLineGradeDictionary.Find(key);
}

// Battle and raid skins have separate tables and record types, so a key is looked up by the getter
// of its own mode.
const ResourceBattleSkinData* GameTables::GetResourceBattleSkinData(std::string_view key) {
    return Current().ResourceBattleSkinDictionary.Find(key);
}

const ResourceRaidSkinData* GameTables::GetResourceRaidSkinData(std::string_view key) {
    return Current().ResourceRaidSkinDictionary.Find(key);
}
