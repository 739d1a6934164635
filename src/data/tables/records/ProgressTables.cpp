/*
 * Fills the records of training, relics, quests, adventure, tutorial and guide from the current
 * row. Each Read hands the row to its base, then asks for its own columns by name and in the same
 * order for every row. A value whose cell is blank keeps what the record was created with, so the
 * defaults in the structs matter as much as the table. Nothing is computed or compared here:
 * steps, increases and limits are stored as they stand in the file.
 */
#include "data/tables/records/ProgressTables.h"

#include "data/tables/TableRow.h"

void TableTrainingData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("isPercent", isPercent);
    row.Field("grade", grade);
    row.Field("locationNum", locationNum);
    row.Field("maxLv", maxLv);
    row.Field("gainConditionNum", gainConditionNum);
    row.Field("gainConditionLevel", gainConditionLevel);
    row.Field("gainRewardJewel", gainRewardJewel);
    // The effect and the medal each have a start value and increases of their own, kept apart here
    // so that users can work out a level from them.
    row.Field("effectValue", effectValue);
    row.Field("effectIncreaseLv", effectIncreaseLv);
    row.Field("effectIncreaseRate", effectIncreaseRate);
    row.Field("medalValue", medalValue);
    row.Field("medalPow", medalPow);
    row.Field("medalMulti", medalMulti);
    row.Field("medalIncreaseLv", medalIncreaseLv);
    row.Field("medalIncreaseRate", medalIncreaseRate);
    row.Field("nameKey", nameKey);
    row.Field("effectNameKey", effectNameKey);
    // Two columns for two texts: a row with just one text fills the first and leaves the second
    // blank.
    row.Field("effectDescKey1", effectDescKey1);
    row.Field("effectDescKey2", effectDescKey2);
    row.Field("effectPrefix1", effectPrefix1);
    row.Field("effectPrefix2", effectPrefix2);
    row.Field("spriteIconName", spriteIconName);
    row.Field("spriteGainIconName", spriteGainIconName);
}

void TableRelicData::Read(TableRow& row) {
    // This record builds on ITableData, unlike the others in this group, and asks for num itself
    // on the next line.
    ITableData::Read(row);
    row.Field("num", num);
    row.Field("relicType", relicType);
    row.Field("effectType", effectType);
    row.Field("effUnitType", effUnitType);
    row.Field("upCostRelicMax", upCostRelicMax);
    row.Field("upCostRune", upCostRune);
    row.Field("upCostRuneIncrease", upCostRuneIncrease);
    row.Field("upCostRuneMax", upCostRuneMax);
    row.Field("effValue", effValue);
    row.Field("effMax", effMax);
    row.Field("maxLv", maxLv);
    // The relic cost is asked for apart from upCostRelicMax above. That is harmless, as columns
    // are found by name, but moving a call must move it for all rows alike.
    row.Field("upCostRelic", upCostRelic);
    row.Field("upCostRelicIncrease", upCostRelicIncrease);
    row.Field("nameKey", nameKey);
    row.Field("descKey", descKey);
    row.Field("iconNameEnable", iconNameEnable);
    row.Field("IconNameDisable", IconNameDisable);
}

// Shares many column names with the achievements, yet the two have separate Read methods, so a
// column added to both tables needs a Field call in each.
void TableQuest_DailyData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("condition", condition);
    row.Field("timingType", timingType);
    row.Field("checkValue1", checkValue1);
    row.Field("checkValue2", checkValue2);
    row.Field("countType", countType);
    row.Field("rewardType", rewardType);
    row.Field("rewardAmount", rewardAmount);
    // The range is given by two columns, whereas an achievement has count and countInc1 instead.
    // Nothing here makes sure that countMin is the smaller.
    row.Field("countMin", countMin);
    row.Field("countMax", countMax);
    row.Field("titleKey", titleKey);
}

// A row that needs one check value can leave checkValue2 blank, and the cells after it are still
// found, since blanks keep their column.
void TableQuest_AchievementData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("condition", condition);
    row.Field("timingType", timingType);
    row.Field("checkValue1", checkValue1);
    row.Field("checkValue2", checkValue2);
    row.Field("countType", countType);
    row.Field("count", count);
    row.Field("countInc1", countInc1);
    row.Field("rewardType", rewardType);
    row.Field("rewardAmount", rewardAmount);
    row.Field("name", name);
    row.Field("titleKey", titleKey);
}

void TableAdventureItemData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("worldMapNum", worldMapNum);
    row.Field("stage", stage);
    row.Field("adventureRewardType", adventureRewardType);
    row.Field("rewardCount", rewardCount);
    // The second reward count is a column of its own and does not fall back to the first when
    // blank.
    row.Field("rewardCount2", rewardCount2);
    row.Field("operatorText", operatorText);
    row.Field("operatorText2", operatorText2);
    row.Field("suffixTextKey", suffixTextKey);
    row.Field("iconName", iconName);
    row.Field("lineColor", lineColor);
}

// The keys are only stored, so one that matches nothing goes unnoticed while this row is read.
void TableTutorialData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("tutorialState", tutorialState);
    row.Field("pageNum", pageNum);
    row.Field("unlockValue", unlockValue);
    row.Field("duration", duration);
    row.Field("focusKey", focusKey);
    row.Field("scriptKey", scriptKey);
}

// The columns number and value are asked for by these exact names; a table that renames one has to
// be changed together with the string here.
void TableGuideData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("number", number);
    row.Field("guideType", guideType);
    row.Field("completeType", completeType);
    row.Field("value", value);
    row.Field("jewel", jewel);
    row.Field("nameKey", nameKey);
    row.Field("stringKey", stringKey);
}
