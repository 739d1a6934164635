// How a skill's figures grow with its level.
#pragma once

#include "data/tables/records/BattleTables.h"

namespace SkillLevels {

constexpr float Grown(float first, float increase, int level) {
    return first + increase * (static_cast<float>(level) - 1);
}

// In seconds; for the statue, its hit points.
inline float Duration(const TableSkillData& row, int level) {
    return Grown(row.durationValue, row.IncreaseDurationValue, level);
}
inline float EffectRate1(const TableSkillData& row, int level) {
    return Grown(row.effectValueRate1, row.IncreaseEffectValueRate1, level);
}
inline float EffectRate2(const TableSkillData& row, int level) {
    return Grown(row.effectValueRate2, row.IncreaseEffectValueRate2, level);
}

}  // namespace SkillLevels
