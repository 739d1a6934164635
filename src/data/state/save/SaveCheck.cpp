/*
 * Runs a decoded UserData through a fixed series of checks and gives back the first reason to
 * refuse it, or nothing. Problem makes one Checker and hands it to the Check functions in turn;
 * they share nothing but its `problem`. CheckCounts comes first and alone changes the document,
 * while the rest only read it. The limits and row lookups come from DataManager, so its tables
 * must be loaded before a call: with an empty merge table, a single stone in stoneList is already
 * refused.
 */
#include "data/state/save/SaveCheck.h"

#include <fmt/format.h>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/factory/MachineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/pass/PassData.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/reward/PackageInfoData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/shop/ShopData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/tutorial/TutorialData.h"

namespace SaveCheck {
namespace {

// A list that mirrors a table holds a record a row; a few more leave room for what old versions and the console made.
constexpr std::size_t kMostRecordsPerRow = 4;
// For lists that mirror no table: far beyond any game, far below what would stall one.
constexpr std::size_t kMostRecords = 1000;
// Applies to the results of one raid, not to all raids together, and is a hundred times the limit
// for other lists without a table.
constexpr std::size_t kMostRaidResults = 100'000;
// Bounds both mergeSlotList and mergeItemList: 20 entries pass, 21 are refused.
constexpr std::size_t kBoardCells = 20;
// Keys, guids and nicknames are short; a save of a real game has none longer.
constexpr std::size_t kMostTextBytes = 256;

// A plain function pointer, so that DataManager's getters can be passed by address. Rows deduces
// Row from the table and from the getter alike, so a table paired with another table's getter does
// not compile. A null result means that there is no such row.
template <class Row>
using Lookup = const Row* (*)(std::string_view);

// Gathers the first reason to refuse, and mends what an edit may mend.
class Checker final {
public:
    // Empty until the first refusal, and never replaced after it.
    std::optional<std::string> problem;

    // A count that nothing can spend below zero.
    void Count(int& value) { value = std::max(value, 0); }

    // Counts bytes, not characters: 256 pass and 257 are refused. The reason gives only the
    // length, so an enormous text is not copied into it.
    void Text(std::string_view name, const std::string& text) {
        if (text.size() > kMostTextBytes) Refuse(fmt::format("{} is {} bytes long", name, text.size()));
    }

    // A template because the lists have different record types; only size() is needed of them.
    template <class List>
    void Size(std::string_view name, const List& list, std::size_t most) {
        if (list.size() > most) Refuse(fmt::format("{} holds {} records, more than {}", name, list.size(), most));
    }

    // Every record of the list names a row of the table, and there are not many more records than rows.
    template <class List, class Row>
    void Rows(std::string_view name, const List& list, const Table<Row>& table, Lookup<Row> lookup) {
        // A table of 50 rows allows 200 records. The floor of one row keeps the limit at 4 when
        // the table is empty, though each record must still pass Names.
        Size(name, list, std::max<std::size_t>(table.size(), 1) * kMostRecordsPerRow);
        // Runs even when Size has just refused the list, as a refusal does not stop the checks.
        for (const auto& record : list) Names(name, record->Key, lookup);
    }

    // A row taken out of a table makes each save that still names it here unplayable, and SaveFile
    // then sets such a file aside and tries the copies. Lists whose rows may be withdrawn
    // therefore go through Size alone.
    template <class Row>
    void Names(std::string_view name, const std::string& key, Lookup<Row> lookup) {
        // A null from the lookup refuses the key. The nested braces in the format take
        // kMostTextBytes as the precision, which cuts a huge key short in the reason.
        if (!lookup(key))
            Refuse(fmt::format("{} names the row \"{:.{}}\", which the tables do not have", name, key, kMostTextBytes));
    }

    // The same, where no row at all is also allowed.
    template <class Row>
    void NamesOrNone(std::string_view name, const std::string& key, Lookup<Row> lookup) {
        if (!key.empty()) Names(name, key, lookup);
    }

private:
    // Later reasons are dropped, so the order of the checks decides which one is reported.
    void Refuse(std::string reason) {
        if (!problem) problem = std::move(reason);
    }
};

void CheckCounts(Checker& check, UserData& user) {
    // Pointers, so that the loop can write back into the document. A new count in UserData is
    // mended only once it is added here.
    for (int* count : {&user.jewel,
                       &user.helmetCoin,
                       &user.weaponCoin,
                       &user.raidTicket,
                       &user.raidJewel,
                       &user.raidColdJewel,
                       &user.raidPoisionJewel,
                       &user.raidFireJewel,
                       &user.equipBoxNormal,
                       &user.equipBoxHigh,
                       &user.skillBook,
                       &user.goldTicket_02H,
                       &user.goldTicket_12H,
                       &user.goldTicket_24H,
                       &user.rune,
                       &user.piece,
                       &user.highPiece,
                       &user.mp,
                       &user.mineJewel,
                       &user.pvpTicket,
                       &user.bossChallengeTicket.ticket}) {
        check.Count(*count);
    }
    // The reference is const, but the record behind the pointer is not, so the counts are mended
    // in place.
    for (const auto& stone : user.stoneList) {
        check.Count(stone->curCount);
        check.Count(stone->maxCount);
    }
    for (const auto& gear : user.gearDataList) check.Count(gear->count);
    // The level is read from the level table and shown in a small badge: one outside the game's range comes only
    // from a damaged save.
    const int maxLevel = std::max(1, DataManager::GetDefineInt(TableKeys::Define_USER_MAX_LEVEL));
    // The lower bound of 1 on maxLevel matters, as std::clamp is undefined when its upper limit is
    // below its lower one. With a maximum of 200, level 0 becomes 1 and level 5000 becomes 200.
    user.level = std::clamp(user.level, 1, maxLevel);
}

// Texts that are not row keys, so only their length can be judged.
void CheckTexts(Checker& check, const UserData& user) {
    check.Text("guid", user.guid);
    check.Text("pvpNickname", user.pvpNickname);
    check.Text("pvpAINickname", user.pvpAINickname);
    for (const auto& stone : user.mergeItemList) check.Text("mergeItemList", stone->Guid);
}

// Serves the player's own lines and both PvP lists. The one name covers lines, machines and skins,
// so a reason tells which list is at fault but not which level of it.
void CheckLines(Checker& check, std::string_view name, const RecordList<FactoryLineData>& lines) {
    const auto& tables = *DataManager::Instance();
    check.Rows(name, lines, tables.TableFactoryLineDictionary, &DataManager::GetTableFactoryLineData);
    for (const auto& line : lines) {
        // An empty costumeKey passes; any other must be in the skin table.
        check.NamesOrNone(name, line->costumeKey, &DataManager::GetTableSkinItemData);
        // The limit holds for each line's machines separately.
        check.Rows(name, line->machineList, tables.TableMachineDictionary, &DataManager::GetTableMachineData);
        for (const auto& machine : line->machineList) {
            check.NamesOrNone(name, machine->itemKey, &DataManager::GetTableItemData);
            check.Text(name, machine->machineSkinName);
        }
        // Only sized, so a skin here may name a row that is gone. Without the floor that Rows has,
        // an empty skin table allows no records at all.
        check.Size(name, line->skinItemDataList, tables.TableSkinItemDictionary.size() * kMostRecordsPerRow);
    }
}

void CheckHeroes(Checker& check, const UserData& user) {
    const auto& tables = *DataManager::Instance();
    CheckLines(check, "factoryLineDataList", user.factoryLineDataList);
    CheckLines(check, "pvpPickHero", user.pvpPickHero);
    CheckLines(check, "pvpAIHero", user.pvpAIHero);
    check.Size("PvPTeamSet", user.PvPTeamSet, kMostRecords);

    check.Rows("itemDataList", user.itemDataList, tables.TableItemDictionary, &DataManager::GetTableItemData);
    for (const auto& item : user.itemDataList) {
        check.NamesOrNone("itemDataList", item->skinKey, &DataManager::GetTableSkinItemData);
        check.Size("itemDataList", item->itemOptionList, kMostRecords);
    }
    // Both lists share the name "skins" in a reason.
    for (const auto* skins : {&user.skinCostumeDataList, &user.skinItemDataList}) {
        check.Rows("skins", *skins, tables.TableSkinItemDictionary, &DataManager::GetTableSkinItemData);
    }
    check.Rows("skillDataList", user.skillDataList, tables.TableSkillDictionary, &DataManager::GetTableSkillData);
    check.Size("skillSlotDataList", user.skillSlotDataList, kMostRecords);
    for (const auto& slot : user.skillSlotDataList) {
        // A slot may hold no skill at all, or one with an empty key.
        if (slot->skillData)
            check.NamesOrNone("skillSlotDataList", slot->skillData->Key, &DataManager::GetTableSkillData);
    }
    check.Rows("relicDataList", user.relicDataList, tables.TableRelicDictionary, &DataManager::GetTableRelicData);
}

void CheckBoardAndGears(Checker& check, const UserData& user) {
    const auto& tables = *DataManager::Instance();
    check.Size("mergeSlotList", user.mergeSlotList, kBoardCells);
    // The start takes stones whose rows have gone off the board, so only their number is checked.
    check.Size("mergeItemList", user.mergeItemList, kBoardCells);
    check.Size("stoneList", user.stoneList, tables.TableMergeDictionary.size() * kMostRecordsPerRow);
    // Unlike the stones of mergeItemList, these must each name a row of the merge table.
    for (const auto& stone : user.stoneList) check.Names("stoneList", stone->Key, &DataManager::GetTableMergeData);

    check.Rows("gearDataList", user.gearDataList, tables.TableGearDictionary, &DataManager::GetTableGearData);
    for (const auto* gears : {&user.shopGearList, &user.mysteryGearList}) {
        check.Rows("gear offers", *gears, tables.TableGearDictionary, &DataManager::GetTableGearData);
    }
    check.Size("gearBoosterDataList", user.gearBoosterDataList, kMostRecords);
}

void CheckProgress(Checker& check, const UserData& user) {
    const auto& tables = *DataManager::Instance();
    // Daily tasks and achievements are looked up in separate tables, but a reason calls both
    // "questData".
    check.Rows("questData", user.questData.dailyData.taskDataList, tables.TableQuestDailyDictionary,
               &DataManager::GetTableQuestDailyData);
    check.Rows("questData", user.questData.achievementData.taskDataList, tables.TableQuestAchievementDictionary,
               &DataManager::GetTableQuestAchievementData);
    check.Size("worldDataList", user.worldDataList, kMostRecords);
    check.Rows("adventureItemDataList", user.adventureItemDataList, tables.TableAdventureItemDictionary,
               &DataManager::GetTableAdventureItemData);
    check.Rows("tutorialDataList", user.tutorialDataList, tables.TableTutorialDictionary,
               &DataManager::GetTableTutorialData);
    check.Rows("bossChallengeList", user.bossChallengeList, tables.TableBossChallengeDictionary,
               &DataManager::GetTableBossChallengeData);
    check.Rows("passDataList", user.passDataList, tables.TablePassDictionary, &DataManager::GetTablePassData);
    check.Size("raidDataList", user.raidDataList, kMostRecords);
    // Measures each raid's results on their own.
    for (const auto& raid : user.raidDataList) check.Size("raidDataList", raid->resultList, kMostRaidResults);
    check.Size("packageBonus", user.packageBonus, kMostRecords);
    check.Size("offlineRewardDue", user.offlineRewardDue, kMostRecords);
}

// Offers are only sized: the shop skips a row that has left the table, and old saves keep a withdrawn package.
void CheckShop(Checker& check, const UserData& user) {
    const auto& tables = *DataManager::Instance();
    // One limit serves all the offer lists, taken from the largest of three shop tables: if that
    // has 30 rows, each list may hold 120 records. The 1 keeps room for 4 when all three are
    // empty.
    const std::size_t most = std::max({tables.TableShopDictionary.size(), tables.TableShopDailyDictionary.size(),
                                       tables.TableShopRaidDictionary.size(), std::size_t{1}}) *
                             kMostRecordsPerRow;
    // Generic, as the offer lists differ in their record types.
    const auto size = [&](std::string_view name, const auto& list) { check.Size(name, list, most); };
    size("shopDailyList", user.shopDailyList);
    size("shopRaidList", user.shopRaidList);
    size("shopItemBoxList", user.shopItemBoxList);
    size("shopStaticPackageList", user.shopStaticPackageList);
    size("shopFloatingPackageList", user.shopFloatingPackageList);
    size("shopJewelPackageList", user.shopJewelPackageList);
    size("shopAdsSkipPackageList", user.shopAdsSkipPackageList);
    size("ShopADItemDataList", user.ShopADItemDataList);
    size("shopHeroPackageDataList", user.shopHeroPackageDataList);
    size("shopRaidTicketPackageList", user.shopRaidTicketPackageList);
    size("shopRaidPackageDataList", user.shopRaidPackageDataList);
    size("shopBossChallengeTicketPackageList", user.shopBossChallengeTicketPackageList);
    size("shopBossChallengeRelicBoxPackageList", user.shopBossChallengeRelicBoxPackageList);
    size("shopGoldGearPackageDataList", user.shopGoldGearPackageDataList);
    size("shopHeroPassPackageDataList", user.shopHeroPassPackageDataList);
    size("shopRelicPackageList", user.shopRelicPackageList);
    size("dailyGearList", user.dailyGearList);
    size("leaguePackageList", user.leaguePackageList);
    size("HeroLeaguePackageList", user.HeroLeaguePackageList);
    size("dailyRelicData", user.dailyRelicData);
}

}  // namespace

// Takes the document by reference because the mended counts stay in it: ParseJson returns the same
// object once nothing is refused. The counts are mended even when a later check refuses the
// document.
std::optional<std::string> Problem(UserData& document) {
    Checker check;
    CheckCounts(check, document);
    CheckTexts(check, document);
    CheckHeroes(check, document);
    CheckBoardAndGears(check, document);
    CheckProgress(check, document);
    CheckShop(check, document);
    return check.problem;
}

// ParseJson asks this before Problem, so a game that has not started is turned away without a look
// at the tables. SaveFile::Save parses its own bytes the same way before it refreshes the copies,
// which keeps such a document out of them.
bool HasProgress(const UserData& document) {
    return document.isStart;
}

}  // namespace SaveCheck
