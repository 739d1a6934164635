// The rows of the tables that describe who fights and with what.
#pragma once

#include <string>
#include <vector>

#include "bignum/Infinite.h"
#include "data/tables/ITableData.h"
#include "engine/base/Color.h"

// Holds one row after Read. The numbers start at 0 because Read skips missing columns and blank
// cells; without the initializers such a member could hold an indeterminate value.
struct TableCharacterDataEx final : NumberedTableData {
    int classType = 0;
    int attackType = 0;
    int level = 0;
    int PvPRange = 0;
    float atkPow = 0;
    float hpPow = 0;
    float moveSpeed = 0;
    std::string nameKey;
    std::string descKey;
    std::string templateName;
    std::string resourceKey;
    // The four Infinite members need no initializer here: a blank cell leaves what Infinite's own
    // default construction gives.
    Infinite atk;
    Infinite atkIncrease;
    Infinite hp;
    Infinite hpIncrease;

    // The base part gets filled only because the body calls the base's Read itself.
    void Read(TableRow& row);
};

// A blank rate stays at 0, not at 1, so a row that wants a neutral multiplier has to write 1.
struct TableMonsterData final : NumberedTableData {
    int monsterType = 0;
    int worldIndex = 0;
    float hpRate = 0;
    float atkRate = 0;
    float goldRate = 0;
    float expRate = 0;
    float pieceDropPer = 0;
    std::string nameKey;
    std::string elementalKey;
    std::string dialogueKey;
    std::string templateName;
    std::string resourceKey;
    std::string spriteName;
    std::string passiveKey;
    // Keeps the order of the cell, and stays empty when the cell is blank.
    std::vector<std::string> actionKeyList;

    void Read(TableRow& row);
};

// A written 0 and a blank cell look the same once the row is read, so 0 cannot be told from "not
// given" in these numbers.
struct TableMonsterActionData final : NumberedTableData {
    bool soundOnEvent = false;
    int unlockLV = 0;
    int attackType = 0;
    int attackAndType = 0;
    int attackNotType = 0;
    float atkRate = 0;
    float atkMinSpeed = 0;
    float atkMaxSpeed = 0;
    float atkEffPushForce = 0;
    float atkEffFloatForce = 0;
    float atkEffDuration = 0;
    std::string animationName;
    std::string affectKey;
    std::string abnormalKey;
    std::string monsterkey;
    std::string soundKey;

    void Read(TableRow& row);
};

// The type members are plain ints, so the reader accepts a number without checking that it stands
// for a known kind.
struct TableAffectData final : NumberedTableData {
    bool isAffectSingle = false;
    bool bulletShotRandom = false;
    int affectType = 0;
    int affectHitCount = 0;
    int affectShotType = 0;
    int affectBulletCount = 0;
    int effectHitRoot = 0;
    float affectDelay = 0;
    float affectDuration = 0;
    float dotDelay = 0;
    float angulerSpeed = 0;
    float bulletShotDelay = 0;
    float effectDuration = 0;
    float effectHitDuration = 0;
    std::string name;
    std::string desc;
    std::string templateName;
    std::string effectName;
    std::string effectHitName;
    std::string soundAttacks;
    std::string soundHits;
    // The only list in this record. Read appends to it, so each row needs a fresh object.
    std::vector<std::string> bulletKeyList;

    void Read(TableRow& row);
};

// The members have the same names as the columns, but the link between them is made by the strings
// in Read, not by the order of declaration.
struct TableBulletData final : NumberedTableData {
    bool isElementalApply = false;
    bool isRandom = false;
    bool isBulletRotation = false;
    int dotCount = 0;
    float attackDelay = 0;
    float dotDelay = 0;
    float bulletSpeed = 0;
    float bulletAngle = 0;
    float bulletHeight = 0;
    float bulletAngularSpeed = 0;
    float bulletLifeTime = 0;
    // Starts at 0 like the other numbers, so a row that wants a scale of 1 has to say so.
    float bulletScale = 0;
    std::string name;
    std::string desc;
    std::string templateName;
    std::string spriteName;
    std::string effectName;

    void Read(TableRow& row);
};

// The value and its value type come from separate columns, and nothing ties them together while
// reading.
struct TableAbnormalData final : NumberedTableData {
    int abnormalType = 0;
    int buffType = 0;
    int abnormalValueType = 0;
    float probabilityRate = 0;
    float duration = 0;
    float effectValue = 0;
    float effectColorPhase = 0;
    std::string effectName;
    std::string iconName;
    // Has no initializer, so its value for a blank cell depends on the Color type.
    Color effectColor;

    void Read(TableRow& row);
};

// The keys are held as text and are not resolved to other records here.
struct TableElementalData final : NumberedTableData {
    float strongRate = 0;
    float weakRate = 0;
    std::string localizeKey;
    std::string iconName;
    std::string strongKey;
    std::string weakKey;
    Color damageColor;

    void Read(TableRow& row);
};

// The first five numbers are ints and hold whole values only; the times and rates below are floats
// and can hold fractions such as 0.5.
struct TableSkillData final : NumberedTableData {
    int unlockWorld = 0;
    int maxLv = 0;
    int mpCost = 0;
    int durationValueType = 0;
    int effectValueType = 0;
    float coolTime = 0;
    float IncreaseCoolTime = 0;
    float durationValue = 0;
    float IncreaseDurationValue = 0;
    float effectValueRate1 = 0;
    float IncreaseEffectValueRate1 = 0;
    float effectValueRate2 = 0;
    float IncreaseEffectValueRate2 = 0;
    float atkInterval = 0;
    std::string nameKey;
    std::string descKey;
    std::string effectDescKey1;
    std::string descFormat;
    std::string elementalKey;
    std::string abnormalKey;
    std::string soundKey;
    std::string IconName;

    void Read(TableRow& row);
};
