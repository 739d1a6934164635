// How the screens rank trainings, and which value of a skill a line of its description shows.
#pragma once

enum class eTrainingGrade { Normal = 1, Rare = 2, Unique = 3 };

enum class eSkillAbilityType {
    None = 0,
    mp = 1,
    gold = 2,
    hp = 3,
    statue = 4,
    atk = 5,
    superHero = 6,
    time = 7,
    invincible = 8,
    power = 9,
};
