// The rows of the tables of what heroes wear and wield.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ITableData.h"

// Has itemType and classType as plain ints, with 0 for a blank cell, so 0 covers both a written
// zero and a missing value.
struct TableItemData final : NumberedTableData {
    int itemType = 0;
    int classType = 0;
    float atkRate = 0;
    float atkSpeed = 0;
    float criPer = 0;
    float hpRate = 0;
    float def = 0;
    float courage = 0;
    std::string nameKey;
    std::string resourceKey;
    std::string defaultSkinKey;
    std::string actionKey;
    std::string itemSkinKey;
    // A list, unlike the single keys above, and filled by appending, so a record must not be read
    // into twice.
    std::vector<std::string> optionKeyList;

    void Read(TableRow& row);
};

// Three of its strings end in Key and name something kept elsewhere; the record owns only the
// text, not what it points to.
struct TableItemActionData final : NumberedTableData {
    int itemType = 0;
    float atkRate = 0;
    float atkEffPushForce = 0;
    float atkEffFloatForce = 0;
    float atkEffDuration = 0;
    float preEffectDelay = 0;
    std::string affectKey;
    std::string animationName;
    std::string abnormalKey;
    std::string preEffectKey;
    std::string soundKey;

    void Read(TableRow& row);
};

// Has no initializers because a std::string starts out empty, which is also what a blank cell
// leaves.
struct TableItem_ResourceData final : NumberedTableData {
    std::string iconSpriteName;
    std::string leftSkinName;
    std::string rightSkinName;
    std::string backSkinName;
    std::string leftSpriteName;
    std::string rightSpriteName;
    std::string mainBulletSpriteName;
    std::string subBulletSpriteName;

    void Read(TableRow& row);
};

// Effect 1 and effect 2 have members of their own instead of a list, so either can be blank
// without shifting the other.
struct TableItemOptionData final : NumberedTableData {
    int itemType = 0;
    int gradeLevel = 0;
    int effectType = 0;
    int timingType = 0;
    int effectTarget = 0;
    int effectValueType = 0;
    // Holds whole steps only, whereas effect1ValueInc can hold a fraction such as 0.25.
    int effect2ValueInc = 0;
    float actionRateMin = 0;
    float actionRateMax = 0;
    float actionRateInc = 0;
    float effectValue = 0;
    float effect1ValueMax = 0;
    float effect1ValueInc = 0;
    float effect2ValueMax = 0;
    std::string nameKey;
    std::string descKey;
    std::string iconName;
    std::string helmetMarkIconName;
    std::string effectKey;

    void Read(TableRow& row);
};

// The three rates start at 0, so a skin that leaves them blank carries a rate of 0 and not of 1.
struct TableSkinItemData final : NumberedTableData {
    int skinType = 0;
    int classType = 0;
    int grade = 0;
    int elemental = 0;
    int gainType = 0;
    int gainPrice = 0;
    float atkRate = 0;
    float hpRate = 0;
    float goldRate = 0;
    std::string nameKey;
    std::string gainConditionNameKey;
    std::string skinSetKey;
    std::string resourceKey;
    std::string skeletonCharacterSkinName;
    std::string skeletonCharacterOpenSkinName;

    void Read(TableRow& row);
};

// Starts at 2: the members exist for the endings 2 and 3 only, so another step means new members
// and new columns.
struct TableSkinItemSetData final : NumberedTableData {
    int setEffectType2 = 0;
    int setEffectType3 = 0;
    float setEffectValue2 = 0;
    float setEffectValue3 = 0;
    std::string setEffectName2;
    std::string setEffectName3;
    std::string costumeKey;
    std::string helmetKey;
    std::string weaponKey;

    void Read(TableRow& row);
};
