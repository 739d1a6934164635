/*
 * Works out a monster's stats, rewards and time limit from its table row, the define values and
 * the current game state. The world and raid stats start from the row's rates and go through one
 * shared scaling step, while the boss challenge replaces attack and hit points outright. Results
 * are returned and not stored, and they are read from the stage or battle state at the moment of
 * the call, so the same monster can give other figures later. A key without a table row gives an
 * empty ability or a zero reward. Only the choice of attack side writes to the monster.
 */
#include "data/state/unit/MonsterData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "TableKeys/Define.h"
#include "core/Util.h"
#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Math.h"

namespace MonsterDataExtensions {
namespace {

constexpr int kEvenChancePercent = 50;
constexpr int kRaidLevelsPerCycle = 5;
// The boss of a boss challenge is never worn down; its hit points only keep it alive.
constexpr int kBossChallengeHp = 100;

int CurrentStage() {
    return DataManager::UserData().stageData.currentStage;
}

eMonsterAttackType PickSide(eMonsterAttackType left, eMonsterAttackType right) {
    return Util::Math::IsProbability(kEvenChancePercent) ? left : right;
}

// The rates in the ability must be final before this call. With a standard of 1000, hpRate 2, a
// define of 0.1 and atkRate 1.5, hp becomes 2000 and atk 150; hpRate has no part in atk. maxHP is
// copied from hp, so a later change to hp must copy it again.
void ScaleToStage(AbilityData& ability, int stage, std::string_view atkDefine) {
    const Infinite standard = InfiniteDataManager::GetMonsterStageHPUnbounded(stage);
    ability.hp = standard * ability.hpRate;
    ability.atk = standard * DataManager::GetDefineValue(atkDefine) * ability.atkRate;
    ability.maxHP = ability.hp;
}

float GetWorldBossSeconds() {
    const GameData& game = DataManager::GameData();
    switch (game.GetCurrentBattleState()) {
        case eGameState::BossChallenge: {
            // Both the challenge record and its table row may be absent; either way the answer is
            // 0, which GetLifeTime passes on as no limit.
            const auto* row = game.CurrentBossChallengeData ? game.CurrentBossChallengeData->TableData() : nullptr;
            return row ? static_cast<float>(row->battleTime) : 0;
        }
        case eGameState::Raid: return DataManager::GetDefineValue(TableKeys::Define_RAIDBOSS_CLEAR_SECOND);
        default: return DataManager::GetDefineValue(TableKeys::Define_WORLDBOSS_CLEAR_SECOND);
    }
}

}  // namespace

void SetMonsterAttackType(MonsterData& monster, std::string_view actionKey) {
    const auto* action = DataManager::GetTableMonsterActionData(actionKey);
    // An unknown action or monster leaves the previous attack side in place.
    if (!action || !DataManager::GetTableMonsterData(monster.Key)) return;

    using enum eMonsterAttackType;
    const eMonsterAttackType reach{action->attackType};
    // Left and Right are tested before the long pair, so an action with flags from both pairs gets
    // one of the plain sides.
    if (HasAnyFlag(reach, Left | Right)) {
        monster.monsterAttackType = PickSide(Left, Right);
    } else if (HasAnyFlag(reach, LeftLong | RightLong)) {
        monster.monsterAttackType = PickSide(LeftLong, RightLong);
    } else {
        // An action with no side to choose keeps its table value, without a roll.
        monster.monsterAttackType = reach;
    }
}

AbilityData GetAbilityWorld(const MonsterData& monster) {
    const auto* row = DataManager::GetTableMonsterData(monster.Key);
    if (!row) return {};

    AbilityData ability(*row);
    ScaleToStage(ability, CurrentStage(), TableKeys::Define_MONSTER_STANDARD_ATK_MULTI);
    const auto& bossRates = DataManager::GetDefineValueList(TableKeys::Define_BOSS_HP_RATE_LIST);
    // The empty check also guards the modulo below against a division by zero.
    if (DataManager::GameData().IsBossStage() && !bossRates.empty()) {
        // The list repeats over the stages: with 4 rates, stage 10 takes index 2, the third rate.
        const float rate = bossRates[static_cast<size_t>(CurrentStage()) % bossRates.size()];
        ability.hp *= rate;
        ability.atk *= rate;
        // ScaleToStage filled maxHP before the boss rate was applied, so it is copied again;
        // otherwise the boss would start with hp and maxHP apart.
        ability.maxHP = ability.hp;
    }
    return ability;
}

AbilityData GetAbilityRaid(const MonsterData& monster) {
    const auto* row = DataManager::GetTableMonsterData(monster.Key);
    if (!row) return {};

    GameData& game = DataManager::GameData();
    AbilityData ability(*row);
    const auto& levelRates = DataManager::GetDefineValueList(TableKeys::Define_RAID_HP_RATE_LIST);
    // The rates run in cycles of five levels: level 7 takes position 2, and level 5 starts again
    // at position 0.
    const auto position = static_cast<size_t>(game.CurrentRaidLevel % kRaidLevelsPerCycle);
    // Applied to hpRate ahead of the scaling, so it changes hp and maxHP but not atk, unlike the
    // boss rate of the world stages, which changes both. A position past the end of the list
    // leaves the row's rate alone.
    if (position < levelRates.size()) ability.hpRate *= levelRates[position];
    ScaleToStage(ability, game.GetRaidToWorldStage(), TableKeys::Define_RAID_ATK_MULTI);
    return ability;
}

AbilityData GetAbilityBossChallenge(const MonsterData& monster) {
    const auto* row = DataManager::GetTableMonsterData(monster.Key);
    if (!row) return {};

    AbilityData ability(*row);
    // Attack comes from the game state and hit points from the constant, so neither the stage nor
    // the row's rates count here.
    ability.atk = DataManager::GameData().GetBossChallengeAtk();
    ability.hp = kBossChallengeHp;
    ability.maxHP = kBossChallengeHp;
    return ability;
}

Infinite GetGold(const MonsterData& monster, eAddGoldType addGoldType) {
    const auto* row = DataManager::GetTableMonsterData(monster.Key);
    if (!row) return 0;

    Infinite gold = InfiniteDataManager::GetMonsterGold(CurrentStage()) * row->goldRate;
    // The fallback comes before the boss rate and the bonus, so both still apply to its figure.
    if (gold.IsEmpty()) gold = InfiniteDataManager::GetMonsterGoldByFormula(CurrentStage());
    if (DataManager::GameData().IsNormalBossStage())
        gold *= DataManager::GetDefineValue(TableKeys::Define_BOSS_GOLD_RATE);
    // The bonus is already in the result. Handing this gold to AddGold with the same type would
    // count it twice.
    return gold * GameData_User_Extensions::GetGoldBonusRate(DataManager::UserData(), addGoldType);
}

int GetExp(const MonsterData& monster) {
    const auto* row = DataManager::GetTableMonsterData(monster.Key);
    if (!row) return 0;

    // Stage 1 makes the exponent 0, so growth starts from the default value. With a default of 10,
    // a power of 1.1, a multiplier of 1 and an expRate of 1, stage 3 gives 10 * 1.1^2 = 12.1.
    const float steps = DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_EXP_MULTI) *
                        (static_cast<float>(CurrentStage()) - 1);
    float exp = DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_EXP_DEFAULT) *
                std::pow(DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_EXP_POW), steps) * row->expRate;
    if (DataManager::GameData().IsNormalBossStage())
        exp *= DataManager::GetDefineValue(TableKeys::Define_BOSS_EXP_RATE);
    // The sign is dropped before the cast. The cap applies last, so a cap of 0 makes the reward 0.
    return std::min(GetMaxEXP(monster), SaturateCast<int>(std::abs(exp)));
}

int GetMaxEXP(const MonsterData&) {
    // The row holds a text, because a float cannot hold a number this large exactly.
    const std::string& text = DataManager::GetDefineName(TableKeys::Define_MONSTER_MAXEXP);
    const char* const end = text.data() + text.size();
    int limit = 0;
    // The whole text must be a number: "500x" stops before the end and gives 0. A number too large
    // for int also gives 0, because from_chars then leaves limit untouched.
    return std::from_chars(text.data(), end, limit).ptr == end ? limit : 0;
}

int GetNormalPeice(const MonsterData& monster) {
    const auto* row = DataManager::GetTableMonsterData(monster.Key);
    if (!row) return 0;

    float percent = row->pieceDropPer;
    // The boss bonus is added in percentage points, not multiplied: 5 and 10 make 15 percent.
    if (DataManager::GameData().IsNormalBossStage())
        percent += DataManager::GetDefineValue(TableKeys::Define_BOSS_PIECE_DROP_ADD_PER);
    // Each call rolls afresh, so asking twice for one kill gives two chances.
    return Util::Math::IsProbability(percent) ? 1 : 0;
}

float GetLifeTime(const MonsterData& monster) {
    switch (monster.monsterType) {
        case eMonsterType::Boss: return DataManager::GetDefineValue(TableKeys::Define_STAGEBOOS_CLEAR_SECOND);
        // A world boss has no single limit; it depends on the battle state at the time of the
        // call.
        case eMonsterType::WorldBoss: return GetWorldBossSeconds();
        case eMonsterType::Special:
            return DataManager::GetDefineValue(TableKeys::Define_SPECIAL_MONSTER_CLEAR_TIME_SECOND);
        default: return 0;
    }
}

// Special monsters have a time limit as well but do not count as bosses.
bool IsBossMonster(const MonsterData& monster) {
    return monster.monsterType == eMonsterType::Boss || monster.monsterType == eMonsterType::WorldBoss;
}

}  // namespace MonsterDataExtensions
