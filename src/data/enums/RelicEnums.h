// What each relic improves.
#pragma once

// The values run from 501 to 508 without a gap; zero is none of them, so a zeroed field names no
// effect.
enum class eRelicEffectType {
    VacationStage = 501,
    BattleAtkHPIncrease = 502,
    VacationFactoryLevelIncrease = 503,
    WaveDecreaseRate = 504,
    HeroEvasionIncrease = 505,
    PvPAtkHPIncreaseRate = 506,
    MedalAmountIncrease = 507,
    AllRelicLevelIncrease = 508,
};
