// The vocabulary of a fight: elements, attacks, abnormal states and monsters.
#pragma once

enum class eElemental { Normal = 0, Cold = 1, Poision = 2, Fire = 3 };

enum class eAbnormalType { None = 0, Ice = 1, Defence = 2, Frost = 3 };

enum class eAbnormalValueType { None = 0, HpRate = 1, DefRate = 2, SpeedRate = 3 };

enum class eAffectType { Short = 0, Long = 1, Buff = 2 };

enum class eAffectRoot { World = 0, Model = 1, Affect = 2 };

enum class eAffectShotType { Index = 0, Count = 1 };

// Bit flags.
enum class eMonsterType { Normal = 1, Boss = 2, WorldBoss = 4, Special = 8 };

// Bit flags: where an attack of a monster lands.
enum class eMonsterAttackType {
    None = 0,
    // A bit of its own, not the union of the others: `All` tested against `Left` is 1 & 2 = 0, so
    // a test for one place does not find it.
    All = 1,
    Left = 2,
    Right = 4,
    Middle = 8,
    Floor = 16,
    Short = 32,
    LeftLong = 64,
    RightLong = 128,
    Top = 256,
    Bottom = 512,
};

// `Boss | Special` is 2 | 8 = 10, which has no name of its own, so comparing with a single name
// fails.
constexpr eMonsterType operator|(eMonsterType a, eMonsterType b) {
    return static_cast<eMonsterType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr eMonsterAttackType operator|(eMonsterAttackType a, eMonsterAttackType b) {
    return static_cast<eMonsterAttackType>(static_cast<int>(a) | static_cast<int>(b));
}

// One shared bit is enough: `Left | Floor` is 18, `Floor | Top` is 272, and they share 16. `None`
// on either side gives false.
constexpr bool HasAnyFlag(eMonsterAttackType value, eMonsterAttackType flags) {
    return (static_cast<int>(value) & static_cast<int>(flags)) != 0;
}
