/*
 * Fills the records of the factory lines, machines and merge steps from the current table row.
 * Each Read passes the row to its base and then asks for its own columns in a fixed order. Prices
 * take a detour through ReadPrice, which proves that the text is a number before storing it.
 */
#include "data/tables/records/FactoryTables.h"

#include "bignum/Infinite.h"
#include "data/tables/TableRow.h"

namespace {

// A price is kept as text, but has to read as a number: its users would take a misprint for a price of 0.
void ReadPrice(TableRow& row, std::string_view name, std::string& text) {
    // Serves only as a test and is dropped on return. For "1500" it holds the number while text
    // receives "1500" unchanged.
    Infinite checked;
    // This comes before the text is stored, so a cell that does not parse throws and leaves text
    // untouched. A blank cell passes both calls and text stays as it was.
    row.Field(name, checked);
    row.Field(name, text);
}

}  // namespace

void TableFactoryLineData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("productSecond", productSecond);
    row.Field("decreaseProductSecond", decreaseProductSecond);
    row.Field("minimumProductSecond", minimumProductSecond);
    row.Field("lifeTime", lifeTime);
    row.Field("addUserLevel", addUserLevel);
    row.Field("levelUpPricePow", levelUpPricePow);
    row.Field("nextFactoryLineKey", nextFactoryLineKey);
    row.Field("unitKey", unitKey);
    row.Field("skinItemKey", skinItemKey);
    row.Field("spriteBGName", spriteBGName);
    // Each price asks for its column twice, which suits TableRow because every row repeats the
    // same two questions.
    ReadPrice(row, "addPriceInfinite", addPriceInfinite);
    ReadPrice(row, "levelUpPriceInfinite", levelUpPriceInfinite);
    row.Field("factoryPurchaseDescKey", factoryPurchaseDescKey);
    row.Field("machineKeyList", machineKeyList);
}

void TableFactoryLine_LevelData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("gradeLevel", gradeLevel);
    row.Field("lineLevel", lineLevel);
    row.Field("skeletonMachineSkinName", skeletonMachineSkinName);
    row.Field("resourceFactoryLineKey", resourceFactoryLineKey);
}

void TableMachineData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("machineType", machineType);
    row.Field("itemKey", itemKey);
}

void TableMergeData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("step", step);
    row.Field("rewardJewel", rewardJewel);
    row.Field("upgradePower", upgradePower);
    row.Field("nameKey", nameKey);
    row.Field("nextItemKey", nextItemKey);
    row.Field("spriteName", spriteName);
}
