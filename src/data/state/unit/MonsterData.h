// A live monster: its stats in each mode, what it pays, and how long the heroes have to kill it.
#pragma once

#include <string_view>

#include "data/enums/BattleEnums.h"
#include "data/state/unit/UnitData.h"

enum class eAddGoldType;

struct MonsterData final : UnitData {
    eMonsterType monsterType = eMonsterType::Normal;
    eMonsterAttackType monsterAttackType = eMonsterAttackType::None;  // Where the current attack lands.
    ElementalData elementalData;

    using UnitData::UnitData;
};

namespace MonsterDataExtensions {

// Aims the action; one that can hit either side picks a side at random.
void SetMonsterAttackType(MonsterData& monster, std::string_view actionKey);

AbilityData GetAbilityWorld(const MonsterData& monster);
AbilityData GetAbilityRaid(const MonsterData& monster);
AbilityData GetAbilityBossChallenge(const MonsterData& monster);

Infinite GetGold(const MonsterData& monster, eAddGoldType addGoldType);
int GetExp(const MonsterData& monster);
int GetMaxEXP(const MonsterData& monster);
// Rolls for a merge piece: 1 or 0.
int GetNormalPeice(const MonsterData& monster);

// Seconds until the fight is lost; 0 for no limit.
float GetLifeTime(const MonsterData& monster);
bool IsBossMonster(const MonsterData& monster);

}  // namespace MonsterDataExtensions
