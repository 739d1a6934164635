// Every table of the game and the ways to look rows up. `DataManager` owns the one set; rows never change or move
// once loaded. A lookup that finds nothing gives null or an empty list, and "first" means first in the table's files.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Table.h"
#include "data/tables/records/BattleTables.h"
#include "data/tables/records/FactoryTables.h"
#include "data/tables/records/GeneralTables.h"
#include "data/tables/records/ItemTables.h"
#include "data/tables/records/ModeTables.h"
#include "data/tables/records/ProgressTables.h"
#include "data/tables/records/ResourceTables.h"
#include "data/tables/records/ShopTables.h"

// Named only by reference in Load, so a declaration is enough and users of this header do not need
// the document's own header.
class TableDocument;

// Meant as a base class: construction, destruction and loading are protected, so outside code can
// neither create a set nor refill one through Load. Lookups are static and work on the single
// instance, which spares callers from passing the tables around. The tables themselves are public,
// so that code can also walk a whole one, as GameData does at start to add its milestones.
class GameTables {
public:
    // The members can be written from outside through a non-const instance, but must be treated as
    // read-only after loading, since callers hold pointers to the rows. A new table needs a member
    // here, a Fill line in Load and, where wanted, a getter.
    Table<TableDefineData> TableDefineDictionary;
    Table<TableCharacterDataEx> TableCharacterDictionary;
    Table<TableMonsterData> TableMonsterDictionary;
    Table<TableMonsterActionData> TableMonsterActionDictionary;
    Table<TableFactoryLineData> TableFactoryLineDictionary;
    Table<TableMachineData> TableMachineDictionary;
    Table<TableItemData> TableItemDictionary;
    Table<TableItemActionData> TableItemActionDictionary;
    Table<TableItem_ResourceData> TableItemResourceDictionary;
    Table<TableSkillData> TableSkillDictionary;
    Table<TableRelicData> TableRelicDictionary;
    Table<TableChestData> TableChestDictionary;
    Table<TableBossChallengeData> TableBossChallengeDictionary;
    Table<TableAffectData> TableAffectDictionary;
    Table<TableBulletData> TableBulletDictionary;
    Table<TableAbnormalData> TableAbnormalDictionary;
    Table<TableElementalData> TableElementalDictionary;
    Table<TableMergeData> TableMergeDictionary;
    Table<TableShopData> TableShopDictionary;
    Table<TableShopDailyData> TableShopDailyDictionary;
    Table<TableShopRaidData> TableShopRaidDictionary;
    Table<TableQuest_DailyData> TableQuestDailyDictionary;
    Table<TableQuest_AchievementData> TableQuestAchievementDictionary;
    Table<TableTrainingData> TableTrainingDictionary;
    Table<TableSkinItemData> TableSkinItemDictionary;
    Table<TableSkinItemSetData> TableSkinItemSetDictionary;
    Table<TableAdventureItemData> TableAdventureItemDictionary;
    Table<TableTutorialData> TableTutorialDictionary;
    // Has no getter by key; guides are asked for by number.
    Table<TableGuideData> TableGuideDictionary;
    Table<TableGearData> TableGearDictionary;
    Table<TableSoundData> TableSoundDictionary;
    // Called a list, yet of the same Table type as the others. It holds the authored thresholds
    // followed by 1000 generated ones, as long as at least one was authored.
    Table<TableFactoryLine_LevelData> TableFactoryLineLevelList;
    Table<TablePassData> TablePassDictionary;
    Table<TablePvPRatingData> TablePvPRatingDictionary;
    Table<TablePvPGradeData> TablePvPGradeDictionary;
    // This table and the next have no row getter.
    Table<TablePvPNameData> TablePvPNameDictionary;
    Table<TableBadWordsData> TableBadWordsDictionary;
    Table<TableLocalizeData> TableLocalizeDictionary;
    Table<TableLogEventData> TableLogEventDictionary;
    Table<TableItemOptionData> TableItemOptionDictionary;

    // The tables from here on use the Resource records. They are filled by the same Load and
    // looked up in the same way as those above.
    Table<ResourceCharacterData> ResourceCharacterDictionary;
    Table<ResourceCharacterData> ResourceOpenCharacterDictionary;
    Table<ResourceMonsterData> ResourceMonsterDictionary;
    Table<ResourceFactoryLineGradeData> ResourceFactoryLineGradeDictionary;
    Table<ResourceBattleSkinData> ResourceBattleSkinDictionary;
    Table<ResourceRaidSkinData> ResourceRaidSkinDictionary;

    // A missing define row is reported and reads as 0, the empty text or the empty list.
    static float GetDefineValue(std::string_view key);
    // The fraction is lost, so 9.9 reads as 9. Rates, such as the share of gold that a vacation
    // pays, must go through GetDefineValue instead.
    static int GetDefineInt(std::string_view key);  // The value, truncated.
    static const std::string& GetDefineName(std::string_view key);
    // Check for an empty list before taking its first or last element, as GetLevelUpStep does,
    // because a missing row also ends up as one.
    static const std::vector<float>& GetDefineValueList(std::string_view key);

    // From here to the raid skins, each getter takes a row's key and returns a pointer into the
    // loaded tables. Several names come back further down with int parameters, where the search
    // goes by another property of the row.
    static const TableDefineData* GetTableDefineData(std::string_view key);
    static const TableCharacterDataEx* GetTableCharacterData(std::string_view key);
    static const TableMonsterData* GetTableMonsterData(std::string_view key);
    static const TableMonsterActionData* GetTableMonsterActionData(std::string_view key);
    static const TableFactoryLineData* GetTableFactoryLineData(std::string_view key);
    static const TableMachineData* GetTableMachineData(std::string_view key);
    static const TableItemData* GetTableItemData(std::string_view key);
    static const TableItemActionData* GetTableItemActionData(std::string_view key);
    static const TableItem_ResourceData* GetTableItemResourceData(std::string_view key);
    static const TableSkillData* GetTableSkillData(std::string_view key);
    static const TableRelicData* GetTableRelicData(std::string_view key);
    static const TableChestData* GetTableChestData(std::string_view key);
    static const TableBossChallengeData* GetTableBossChallengeData(std::string_view key);
    static const TableAffectData* GetTableAffectData(std::string_view key);
    static const TableBulletData* GetTableBulletData(std::string_view key);
    static const TableAbnormalData* GetTableAbnormalData(std::string_view key);
    static const TableElementalData* GetTableElementalData(std::string_view key);
    static const TableMergeData* GetTableMergeData(std::string_view key);
    static const TableShopData* GetTableShopData(std::string_view key);
    static const TableShopDailyData* GetTableShopDailyData(std::string_view key);
    static const TableShopRaidData* GetTableShopRaidData(std::string_view key);
    static const TableQuest_DailyData* GetTableQuestDailyData(std::string_view key);
    static const TableQuest_AchievementData* GetTableQuestAchievementData(std::string_view key);
    static const TableTrainingData* GetTableTrainingData(std::string_view key);
    static const TableSkinItemData* GetTableSkinItemData(std::string_view key);
    static const TableSkinItemSetData* GetTableSkinItemSetData(std::string_view key);
    static const TableAdventureItemData* GetTableAdventureItemData(std::string_view key);
    static const TableTutorialData* GetTableTutorialData(std::string_view key);
    static const TableGearData* GetTableGearData(std::string_view key);
    static const TableSoundData* GetTableSoundData(std::string_view key);
    static const TablePassData* GetTablePassData(std::string_view key);
    static const TablePvPRatingData* GetTablePvPRatingData(std::string_view key);
    static const TablePvPGradeData* GetTablePvPGradeData(std::string_view key);
    static const TableLocalizeData* GetLocalizeData(std::string_view key);
    static const TableLogEventData* GetTableLogEventData(std::string_view key);
    static const TableItemOptionData* GetTableItemOptionData(std::string_view key);
    static const ResourceCharacterData* GetResourceCharacterData(std::string_view key);
    static const ResourceCharacterData* GetResourceOpenCharacterData(std::string_view key);
    static const ResourceMonsterData* GetResourceMonsterData(std::string_view key);
    static const ResourceFactoryLineGradeData* GetResourceFactoryLineGradeData(std::string_view key);
    static const ResourceBattleSkinData* GetResourceBattleSkinData(std::string_view key);
    static const ResourceRaidSkinData* GetResourceRaidSkinData(std::string_view key);

    // The whole table, for callers that search by something other than the key: ClaimSkillBook
    // walks it to find the skill of a world.
    static const Table<TableSkillData>& GetTableSkillData();
    // Overloads with int parameters start here. The type of the argument alone decides between key
    // and number, so a number held as text would be searched as a key.
    static const TableCharacterDataEx* GetTableCharacterData(int classType);
    static const TableMergeData* GetTableMergeData(int step);
    static const TableGuideData* GetTableGuideData(int number);
    // Gives a single row for the state; use the list form below where several rows can share one.
    static const TableTutorialData* GetTableTutorialData(int tutorialState);
    static RowList<TableTutorialData> GetTableTutorialDataList(int tutorialState);
    // Needs both numbers, unlike the list form below, which goes by class type.
    static const TableSkinItemData* GetTableSkinItemData(int categori, int index);
    static RowList<TableSkinItemData> GetTableSkinItemDataList(int classType);
    // Returns a list, although the keyed getter of the same name returns a pointer. Test this one
    // for being empty and the other for null.
    static RowList<TableGearData> GetTableGearData(int rate);
    static const TableGearData* GetTableGearData(int rate, int index);
    // As with gear, the int form returns a list and the text form a single row.
    static RowList<TablePassData> GetTablePassData(int level);
    static const TablePvPGradeData* GetTablePvPGradeData(int index);
    static const TablePvPRatingData* GetTablePvPRatingData(int index);
    // Takes no index, so callers need not know how many ratings the table has.
    static const TablePvPRatingData* GetLastTablePvPRatingData();
    // Takes several keys at once along with the raid level, and gives the rows as one list.
    static RowList<TableMonsterActionData> GetTableMonsterActionList(const std::vector<std::string>& keys,
                                                                     int raidLevel);

    // A random monster of that world whose type shares a bit with the mask; the special monster is of every world.
    static const TableMonsterData* GetTableMonsterData(int worldNum, int monsterType);

    // Random daily quests among those open at the player's level.
    static const TableQuest_DailyData* GetTableQuestDailyData(int userLevel,
                                                              const std::function<bool(const std::string&)>& acceptKey);
    // The count is how many quests are wanted; the list can be empty, so callers should go by its
    // size and not by the count.
    static RowList<TableQuest_DailyData> GetTableQuestDailyDataList(int userLevel, int count);

    // The next threshold above a line's level, and the last one it has reached. Past the table both give its last row.
    static const TableFactoryLine_LevelData* GetTableFactoryLineLevelData(int level);
    // With thresholds at 25 and 50, a line at level 30 has 50 as its next and 25 as its previous
    // one. Past the table both calls give the same row, so the span between them is 0 and must not
    // be used as a divisor.
    static const TableFactoryLine_LevelData* GetTablePrevFactoryLineLevelData(int level);

    // True when the text is clean.
    static bool CheckBadWordData(std::string_view text);
    // Returned by value, so the caller owns the text.
    static std::string GetRandomNickName();

protected:
    // Protected along with the destructor, which is not virtual: a set is destroyed as part of its
    // derived object and not through a pointer to this class.
    GameTables();
    ~GameTables();

    // Throws TableError.
    void Load(const TableDocument& document);

private:
    // Gives the lookups a const view, so a static getter cannot change the tables it searches.
    static const GameTables& Current();
};
