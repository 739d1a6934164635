/*
 * Fills the item, action, resource, option and skin records from the current row. Each Read starts
 * with NumberedTableData and then names its own columns, leaving the conversion to the parser that
 * fits the member. Links to other tables are stored as key strings and are not looked up, so the
 * tables can be read in whatever order suits the loader. A new column needs both a member and a
 * Field call, as TableRow treats a column nobody asked for as a misspelt name.
 */
#include "data/tables/records/ItemTables.h"

#include "data/tables/TableRow.h"

void TableItemData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("itemType", itemType);
    row.Field("classType", classType);
    row.Field("atkRate", atkRate);
    row.Field("atkSpeed", atkSpeed);
    row.Field("criPer", criPer);
    row.Field("hpRate", hpRate);
    row.Field("def", def);
    row.Field("courage", courage);
    row.Field("nameKey", nameKey);
    row.Field("resourceKey", resourceKey);
    row.Field("defaultSkinKey", defaultSkinKey);
    row.Field("actionKey", actionKey);
    row.Field("itemSkinKey", itemSkinKey);
    // Splits at the commas, so "o1,o2,o3" adds three keys; a single key without a comma gives a
    // list of one.
    row.Field("optionKeyList", optionKeyList);
}

// Blank keys stay empty strings, so code that follows one has to expect that.
void TableItemActionData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("itemType", itemType);
    row.Field("atkRate", atkRate);
    row.Field("atkEffPushForce", atkEffPushForce);
    row.Field("atkEffFloatForce", atkEffFloatForce);
    row.Field("atkEffDuration", atkEffDuration);
    row.Field("preEffectDelay", preEffectDelay);
    row.Field("affectKey", affectKey);
    row.Field("animationName", animationName);
    row.Field("abnormalKey", abnormalKey);
    row.Field("preEffectKey", preEffectKey);
    row.Field("soundKey", soundKey);
}

// Apart from the base's part the record is all text, so no cell here can fail as a bad number.
void TableItem_ResourceData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("iconSpriteName", iconSpriteName);
    row.Field("leftSkinName", leftSkinName);
    row.Field("rightSkinName", rightSkinName);
    row.Field("backSkinName", backSkinName);
    row.Field("leftSpriteName", leftSpriteName);
    row.Field("rightSpriteName", rightSpriteName);
    row.Field("mainBulletSpriteName", mainBulletSpriteName);
    row.Field("subBulletSpriteName", subBulletSpriteName);
}

void TableItemOptionData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("itemType", itemType);
    row.Field("gradeLevel", gradeLevel);
    row.Field("effectType", effectType);
    row.Field("timingType", timingType);
    row.Field("effectTarget", effectTarget);
    row.Field("effectValueType", effectValueType);
    // Asked for among the ints because the member is one, unlike effect1ValueInc. The place in
    // this sequence has no bearing on where the column stands in the file.
    row.Field("effect2ValueInc", effect2ValueInc);
    // The minimum, maximum and increase are read as three unrelated numbers; their order is not
    // checked, so 5 and 2 would be stored just as they are.
    row.Field("actionRateMin", actionRateMin);
    row.Field("actionRateMax", actionRateMax);
    row.Field("actionRateInc", actionRateInc);
    row.Field("effectValue", effectValue);
    row.Field("effect1ValueMax", effect1ValueMax);
    row.Field("effect1ValueInc", effect1ValueInc);
    row.Field("effect2ValueMax", effect2ValueMax);
    row.Field("nameKey", nameKey);
    row.Field("descKey", descKey);
    row.Field("iconName", iconName);
    row.Field("helmetMarkIconName", helmetMarkIconName);
    row.Field("effectKey", effectKey);
}

void TableSkinItemData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("skinType", skinType);
    row.Field("classType", classType);
    row.Field("grade", grade);
    row.Field("elemental", elemental);
    row.Field("gainType", gainType);
    // An int, while the rates below are floats, so the price cell has to be a whole number.
    row.Field("gainPrice", gainPrice);
    row.Field("atkRate", atkRate);
    row.Field("hpRate", hpRate);
    row.Field("goldRate", goldRate);
    row.Field("nameKey", nameKey);
    row.Field("gainConditionNameKey", gainConditionNameKey);
    row.Field("skinSetKey", skinSetKey);
    row.Field("resourceKey", resourceKey);
    row.Field("skeletonCharacterSkinName", skeletonCharacterSkinName);
    row.Field("skeletonCharacterOpenSkinName", skeletonCharacterOpenSkinName);
}

// The endings 2 and 3 belong to the column names. Type, value and name with the same ending are
// separate cells, and a blank one does not clear its partners.
void TableSkinItemSetData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("setEffectType2", setEffectType2);
    row.Field("setEffectType3", setEffectType3);
    row.Field("setEffectValue2", setEffectValue2);
    row.Field("setEffectValue3", setEffectValue3);
    row.Field("setEffectName2", setEffectName2);
    row.Field("setEffectName3", setEffectName3);
    row.Field("costumeKey", costumeKey);
    row.Field("helmetKey", helmetKey);
    row.Field("weaponKey", weaponKey);
}
