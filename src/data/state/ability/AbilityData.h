// The stat block every fighting unit carries, and the smaller bonuses that items and skins add to it.
#pragma once

#include "bignum/Infinite.h"

struct TableCharacterDataEx;
struct TableItemData;
struct TableMonsterData;
struct TableSkinItemData;

// The bonus of one item.
struct AbilityDataItem final {
    float atkRate = 0;
    float hpRate = 0;
    float criPer = 0;
    float def = 0;
    float atkSpeed = 0;
    float courage = 0;

    AbilityDataItem() = default;
    explicit AbilityDataItem(const TableItemData& row);
};

// The bonus of one skin.
struct AbilityDataSkin final {
    float atkRate = 0;
    float hpRate = 0;
    float goldRate = 0;

    AbilityDataSkin() = default;
    explicit AbilityDataSkin(const TableSkinItemData& row);
};

// A default-constructed block is all zero.
struct AbilityData final {
    Infinite atk;
    Infinite hp;
    Infinite maxHP;
    float def = 0;       // Thousandths of a hit that it loses.
    float atkSpeed = 0;  // Seconds between two attacks.
    float atkRate = 0;   // Pending until CompleteData; 0.1 is +10 %.
    float hpRate = 0;    // Pending until CompleteData.
    float criPer = 0;    // Percent.
    float courage = 0;
    float moveSpeed = 0;
    float lifeTime = 0;  // Seconds on the battlefield.

    AbilityData() = default;
    explicit AbilityData(const TableCharacterDataEx& row);
    // A monster's two rates are plain factors, not pending bonuses.
    explicit AbilityData(const TableMonsterData& row);

    static AbilityData zero() { return {}; }
    void Reset() { *this = {}; }

    // Applies the positive pending rates, clears both, and sets maxHP to hp.
    void CompleteData();

    Infinite GetDamage(float targetDef) const;
    float GetDefRate() const;
    Infinite GetDPS() const;
    // What the courage states are expected to make of a hero's power.
    float GetCouragePowerRate() const;
    Infinite GetPower() const;
};

// Sum and difference keep the left block's maxHP.
AbilityData operator+(AbilityData a, const AbilityData& b);
AbilityData operator-(AbilityData a, const AbilityData& b);
AbilityData operator+(AbilityData a, const AbilityDataItem& item);
AbilityData operator+(AbilityData a, const AbilityDataSkin& skin);
AbilityDataSkin operator+(AbilityDataSkin a, const AbilityDataSkin& b);
