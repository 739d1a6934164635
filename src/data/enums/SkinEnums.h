// Kinds of skins, the ways to gain them, and what a set of them can improve.
#pragma once

enum class eSkinType { None = 0, Costume = 1, Item = 2 };

// There is no value for "unset": a zeroed field reads as `Hold`.
enum class eSkinGainType { Hold = 0, FactoryLevel = 1, Jewel = 2, Package = 3, Raid = 4 };

// Has the names and numbers of `eElemental` but is a type of its own, so going from one to the
// other takes a cast.
enum class eSkinElemental { Normal = 0, Cold = 1, Poision = 2, Fire = 3 };

// Steps 1 to 7 have the same numbers as in `eItemGrade`; `None` is added at zero.
enum class eSkinGrade {
    None = 0,
    Normal = 1,
    Rare = 2,
    Unique = 3,
    Legend = 4,
    SuperLegend = 5,
    Epic = 6,
    SupterEpic = 7
};

// The numbers form two runs, 0 to 25 and 101 to 107, so counting upwards from the first to the
// last meets values without a name.
enum class eSkinSetEffectType {
    None = 0,
    AllATK = 1,
    AllHP = 2,
    AllATKSpeed = 3,
    AllMoveSpeed = 4,
    AllCritical = 5,
    AllCriticalDamage = 6,
    ShortATK = 7,
    ShortHP = 8,
    LongATK = 9,
    LongHP = 10,
    StageATK = 11,
    RaidATK = 12,
    FactoryPower = 13,
    AllPosionATK = 14,
    AllColdATK = 15,
    AllFireATK = 16,
    AllPosionDamage = 17,
    AllColdDamage = 18,
    AllFireDamage = 19,
    GearHP = 20,
    GearATK = 21,
    GearGold = 22,
    BoosterHP = 23,
    BoosterATK = 24,
    BoosterGold = 25,
    GoldRate = 101,
    TravelMedalRate = 102,
    MedalRate = 103,
    TrainingLevelUpCostRate = 104,
    FactoryLevelUpCostRate = 105,
    RaidMPRecoveryRate = 106,
    SkillUseMPCostRate = 107,
};
