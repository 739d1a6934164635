/*
 * Fills the records of the boss challenge, chests, PvP and word list from the current row. The
 * base differs between them, some building on NumberedTableData and others on ITableData, and each
 * Read has to call the one its struct derives from.
 */
#include "data/tables/records/ModeTables.h"

#include "data/tables/TableRow.h"

void TableBossChallengeData::Read(TableRow& row) {
    ITableData::Read(row);
    // The string has to equal the column name in the table's header, so the two can only be
    // changed together.
    row.Field("unlcokStage", unlcokStage);
    row.Field("monsterStageValue", monsterStageValue);
    row.Field("monsterStageIncrease", monsterStageIncrease);
    row.Field("maxRewardCount", maxRewardCount);
    row.Field("battleTime", battleTime);
    row.Field("freeEnterCount", freeEnterCount);
    row.Field("premiumDropRate", premiumDropRate);
    row.Field("monsterKey", monsterKey);
    row.Field("relicKey", relicKey);
    row.Field("normalReward", normalReward);
    row.Field("premiumReward1", premiumReward1);
    row.Field("premiumReward2", premiumReward2);
}

void TableChestData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("gradeType", gradeType);
    row.Field("chestType", chestType);
    row.Field("boxIconName", boxIconName);
    // The four lists are split separately, each as long as its own cell: "1,2,3" beside "10,20"
    // gives three entries and two. Code that walks them by a shared index relies on the table to
    // keep them equal.
    row.Field("rewardList", rewardList);
    row.Field("amountMinList", amountMinList);
    row.Field("amountMaxList", amountMaxList);
    row.Field("amountPerList", amountPerList);
}

void TablePvPRatingData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("Rating", Rating);
    row.Field("EqupMinLv", EqupMinLv);
    row.Field("EqupMaxLv", EqupMaxLv);
    row.Field("FactoryPower", FactoryPower);
    row.Field("missRate", missRate);
    row.Field("PoisonSkinRate", PoisonSkinRate);
    row.Field("FrozenSkinRate", FrozenSkinRate);
    row.Field("FireSkinRate", FireSkinRate);
    // A list in spite of its singular name; "0.1,0.2" adds two floats.
    row.Field("StarRate", StarRate);
}

void TablePvPGradeData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("Grade", Grade);
    row.Field("DefaultRate", DefaultRate);
    row.Field("ChanegeRate", ChanegeRate);
}

void TablePvPNameData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("Name", Name);
}

// Holds a single word per row, so a cell with a comma is not split into several.
void TableBadWordsData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("word", word);
}
