/*
 * Fills the shop, gear and pass rows from a TableRow. Each Read starts with
 * NumberedTableData::Read and then goes through its own columns, handing over a column name and
 * the member that takes the value. The member's type tells Field what kind of value is wanted,
 * from whole numbers and floats to text and lists.
 */
#include "data/tables/records/ShopTables.h"

#include "data/tables/TableRow.h"

void TableShopData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("shopItemType", shopItemType);
    row.Field("priceType", priceType);
    // The four rewards are separate numbered pairs of columns rather than a list, so a fifth would
    // need two new members and two new lines here.
    row.Field("rewardType1", rewardType1);
    row.Field("rewardCount1", rewardCount1);
    row.Field("rewardType2", rewardType2);
    row.Field("rewardCount2", rewardCount2);
    row.Field("rewardType3", rewardType3);
    row.Field("rewardCount3", rewardCount3);
    row.Field("rewardType4", rewardType4);
    row.Field("rewardCount4", rewardCount4);
    row.Field("purchaseCount", purchaseCount);
    row.Field("dailyLimit", dailyLimit);
    row.Field("price", price);
    row.Field("purchaseCoolTime", purchaseCoolTime);
    row.Field("nameKey", nameKey);
    row.Field("IconName", IconName);
    row.Field("inappProductId", inappProductId);
}

void TableShopDailyData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("shopItemType", shopItemType);
    row.Field("rewardType", rewardType);
    row.Field("appearProbability", appearProbability);
    row.Field("amount", amount);
    row.Field("priceType", priceType);
    row.Field("price", price);
    row.Field("nameKey", nameKey);
    row.Field("IconName", IconName);
    // These are list members: numberList and pieceValue take whole numbers, and
    // discountProbabiltyList takes floats.
    row.Field("numberList", numberList);
    row.Field("pieceValue", pieceValue);
    // The spelling is the same in the column name and the member. Correcting it in the quoted text
    // alone would ask the row for a different column.
    row.Field("discountProbabiltyList", discountProbabiltyList);
}

void TableShopRaidData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("raidNum", raidNum);
    row.Field("shopItemType", shopItemType);
    row.Field("classType", classType);
    row.Field("rewardType", rewardType);
    row.Field("rewardValue", rewardValue);
    row.Field("amount", amount);
    row.Field("priceType", priceType);
    row.Field("price", price);
    row.Field("nameKey", nameKey);
    row.Field("IconName", IconName);
}

// The chances and the price are read as whole numbers, so the members cannot keep a fraction.
void TableGearData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("gearRate", gearRate);
    row.Field("gearMinite", gearMinite);
    row.Field("gearPrice", gearPrice);
    row.Field("gearDisplayChance", gearDisplayChance);
    row.Field("gearDrawChance", gearDrawChance);
    row.Field("IconName", IconName);
}

// One row holds both reward tracks of a pass level, each with a reward and a count.
void TablePassData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("PassLv", PassLv);
    row.Field("PassReward", PassReward);
    row.Field("PassRewardCount", PassRewardCount);
    row.Field("FreeReward", FreeReward);
    row.Field("FreeRewardCount", FreeRewardCount);
}
