/*
 * Fills the battle records, one TableRow row at a time. Each Read first lets NumberedTableData
 * take its columns, then asks for its own by name, and the type of the member passed in picks the
 * parser for the cell. Read never moves the row on, so the caller has to stand on a data row
 * beforehand. The Field calls are made without conditions because TableRow remembers columns by
 * the order of asking; a call skipped for some rows would upset the fields after it. The records
 * share no state with one another.
 */
#include "data/tables/records/BattleTables.h"

#include "data/tables/TableRow.h"

void TableCharacterDataEx::Read(TableRow& row) {
    // Named with its class on purpose: a plain Read(row) here would call this same method again
    // without end.
    NumberedTableData::Read(row);
    row.Field("classType", classType);
    row.Field("attackType", attackType);
    row.Field("level", level);
    row.Field("PvPRange", PvPRange);
    row.Field("atkPow", atkPow);
    row.Field("hpPow", hpPow);
    row.Field("moveSpeed", moveSpeed);
    row.Field("nameKey", nameKey);
    row.Field("descKey", descKey);
    row.Field("templateName", templateName);
    row.Field("resourceKey", resourceKey);
    // The member's type decides how a cell is read: atkPow above goes through the float parser,
    // these four through the Infinite one. Changing a type in the header therefore changes what
    // the table may contain.
    row.Field("atk", atk);
    row.Field("atkIncrease", atkIncrease);
    row.Field("hp", hp);
    row.Field("hpIncrease", hpIncrease);
}

void TableMonsterData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("monsterType", monsterType);
    row.Field("worldIndex", worldIndex);
    row.Field("hpRate", hpRate);
    row.Field("atkRate", atkRate);
    row.Field("goldRate", goldRate);
    row.Field("expRate", expRate);
    row.Field("pieceDropPer", pieceDropPer);
    row.Field("nameKey", nameKey);
    row.Field("elementalKey", elementalKey);
    row.Field("dialogueKey", dialogueKey);
    row.Field("templateName", templateName);
    row.Field("resourceKey", resourceKey);
    row.Field("spriteName", spriteName);
    row.Field("passiveKey", passiveKey);
    // A cell of "a1,a2" adds two strings in that order. The list parser appends and does not
    // clear, so reading twice into one object would leave four entries.
    row.Field("actionKeyList", actionKeyList);
}

// The minimum and maximum speed come from separate columns and are not compared here; a blank in
// one leaves just that one at 0.
void TableMonsterActionData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("soundOnEvent", soundOnEvent);
    row.Field("unlockLV", unlockLV);
    row.Field("attackType", attackType);
    row.Field("attackAndType", attackAndType);
    row.Field("attackNotType", attackNotType);
    row.Field("atkRate", atkRate);
    row.Field("atkMinSpeed", atkMinSpeed);
    row.Field("atkMaxSpeed", atkMaxSpeed);
    row.Field("atkEffPushForce", atkEffPushForce);
    row.Field("atkEffFloatForce", atkEffFloatForce);
    row.Field("atkEffDuration", atkEffDuration);
    row.Field("animationName", animationName);
    row.Field("affectKey", affectKey);
    row.Field("abnormalKey", abnormalKey);
    // The quoted string is what is looked for in the header, so it can change only together with
    // the table, while the member can be renamed freely.
    row.Field("monsterkey", monsterkey);
    row.Field("soundKey", soundKey);
}

void TableAffectData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    // The cell says true or false. A blank one counts as false, since that is the member's
    // starting value.
    row.Field("isAffectSingle", isAffectSingle);
    row.Field("bulletShotRandom", bulletShotRandom);
    row.Field("affectType", affectType);
    row.Field("affectHitCount", affectHitCount);
    row.Field("affectShotType", affectShotType);
    row.Field("affectBulletCount", affectBulletCount);
    row.Field("effectHitRoot", effectHitRoot);
    row.Field("affectDelay", affectDelay);
    row.Field("affectDuration", affectDuration);
    row.Field("dotDelay", dotDelay);
    row.Field("angulerSpeed", angulerSpeed);
    row.Field("bulletShotDelay", bulletShotDelay);
    row.Field("effectDuration", effectDuration);
    row.Field("effectHitDuration", effectHitDuration);
    row.Field("name", name);
    row.Field("desc", desc);
    row.Field("templateName", templateName);
    row.Field("effectName", effectName);
    row.Field("effectHitName", effectHitName);
    // Both sound members are single strings, so a cell with commas is not split; bulletKeyList
    // below is a vector and is.
    row.Field("soundAttacks", soundAttacks);
    row.Field("soundHits", soundHits);
    row.Field("bulletKeyList", bulletKeyList);
}

void TableBulletData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("isElementalApply", isElementalApply);
    row.Field("isRandom", isRandom);
    row.Field("isBulletRotation", isBulletRotation);
    row.Field("dotCount", dotCount);
    row.Field("attackDelay", attackDelay);
    row.Field("dotDelay", dotDelay);
    row.Field("bulletSpeed", bulletSpeed);
    row.Field("bulletAngle", bulletAngle);
    row.Field("bulletHeight", bulletHeight);
    row.Field("bulletAngularSpeed", bulletAngularSpeed);
    row.Field("bulletLifeTime", bulletLifeTime);
    row.Field("bulletScale", bulletScale);
    row.Field("name", name);
    // A "\n" typed in the cell becomes a real line break, which lets a text span several lines
    // while its row stays on one.
    row.Field("desc", desc);
    row.Field("templateName", templateName);
    row.Field("spriteName", spriteName);
    row.Field("effectName", effectName);
}

void TableAbnormalData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("abnormalType", abnormalType);
    row.Field("buffType", buffType);
    row.Field("abnormalValueType", abnormalValueType);
    row.Field("probabilityRate", probabilityRate);
    row.Field("duration", duration);
    row.Field("effectValue", effectValue);
    row.Field("effectColorPhase", effectColorPhase);
    row.Field("effectName", effectName);
    row.Field("iconName", iconName);
    // Takes "#ff0000" or, with alpha, "#ff000080". A blank cell keeps the colour that the record
    // was created with.
    row.Field("effectColor", effectColor);
}

// Strong and weak each have a rate and a key in separate columns, so one may be filled without the
// other.
void TableElementalData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("strongRate", strongRate);
    row.Field("weakRate", weakRate);
    row.Field("localizeKey", localizeKey);
    row.Field("iconName", iconName);
    row.Field("strongKey", strongKey);
    row.Field("weakKey", weakKey);
    row.Field("damageColor", damageColor);
}

void TableSkillData::Read(TableRow& row) {
    NumberedTableData::Read(row);
    row.Field("unlockWorld", unlockWorld);
    row.Field("maxLv", maxLv);
    row.Field("mpCost", mpCost);
    row.Field("durationValueType", durationValueType);
    row.Field("effectValueType", effectValueType);
    row.Field("coolTime", coolTime);
    // The base value and its increase are stored side by side and not combined here; applying the
    // increase is left to whoever uses the record.
    row.Field("IncreaseCoolTime", IncreaseCoolTime);
    row.Field("durationValue", durationValue);
    row.Field("IncreaseDurationValue", IncreaseDurationValue);
    row.Field("effectValueRate1", effectValueRate1);
    row.Field("IncreaseEffectValueRate1", IncreaseEffectValueRate1);
    row.Field("effectValueRate2", effectValueRate2);
    row.Field("IncreaseEffectValueRate2", IncreaseEffectValueRate2);
    row.Field("atkInterval", atkInterval);
    row.Field("nameKey", nameKey);
    row.Field("descKey", descKey);
    // The trailing 1 is part of the column name and not an index, so a further text would need its
    // own member and its own Field call.
    row.Field("effectDescKey1", effectDescKey1);
    row.Field("descFormat", descFormat);
    row.Field("elementalKey", elementalKey);
    row.Field("abnormalKey", abnormalKey);
    row.Field("soundKey", soundKey);
    row.Field("IconName", IconName);
}
