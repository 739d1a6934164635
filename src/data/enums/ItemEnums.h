// Kinds and grades of hero items, and the terms in which their options are written.
#pragma once

enum class eItemType { None = 0, Helmet = 1, Weapon = 2 };

// Grade of items and item options.
enum class eGradeType {
    Normal = 1,
    Rare = 2,
    Unique = 3,
    Legend = 4,
    SuperLegend = 5,
    Epic = 6,
    SuperEpic = 7,
    Myth = 8
};

// The seven-step scale of skin values and grade frames.
enum class eItemGrade { Normal = 1, Rare = 2, Unique = 3, Legend = 4, SuperLegend = 5, Epic = 6, SuperEpic = 7 };

enum class eItemOptionEffectType {
    None = 0,
    Ability = 1,
    Elemental = 2,
    ActiveSkill = 3,
    PassiveSkill = 4,
    HelmetSkill = 5
};

enum class eItemOptionEffectTarget { None = 0, Enemy = 1, Hero = 2, AllShortHero = 3, AllLongHero = 4, AllHero = 5 };

enum class eItemOptionTimingType { Equip = 0, Attack = 1, Damage = 2, Die = 3, EquipWeapon = 4, EquipHelmet = 5 };

enum class eItemOptionEffectValueType {
    None = 0,
    AttackRate = 1,
    HPRate = 2,
    AttackNHPRate = 3,
    CriticalRate = 4,
    DeffenceRate = 5,
    MoveSpeedRate = 6,
    DamageRate = 7,
    Elemental = 101,
    Abnormal = 111,
    Action = 121,
    HelmetSkillShield = 201,
    HelmetSkillSteal = 202,
    HelmetSkillRebirthSuper = 203,
    HelmetSkillRebirthGiant = 204,
    HelmetSkillRebirthMPRecovery = 205,
};
