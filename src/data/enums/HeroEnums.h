// What kinds of heroes there are, how they fight, and the stats the screens name.
#pragma once

enum class eClassType { None = 0, Sword = 1, Bow = 2, Dagger = 3, Wand = 4, Axe = 5, Pistol = 6, Spear = 7, Boom = 8 };

enum class eAttackType { Short = 1, Long = 2 };

enum class ePvPAttackType { Short_Short = 1, Short_Long = 2, Long_Short = 3, Long_Long = 4 };

enum class eCharacterCourageType { Normal = 0, Stupid = 1, Super = 2, Invincible = 3 };

enum class PVP_TEAM { MINE = 0, ENEMY = 1, NONE = 2 };

enum class eAbilityType {
    atk = 0,
    hp = 1,
    def = 2,
    power = 3,
    time = 4,
    atkSpeed = 5,
    critical = 6,
    courage = 7,
    lifeTime = 8,
    factoryPower = 9,
    level = 10,
    gold = 11,
};
