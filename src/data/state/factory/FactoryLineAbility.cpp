// The stats of the heroes a line makes, and their totals over all lines. Big numbers cut digits at every product, so
// the order of the factors is part of the balance.
#include "data/state/factory/FactoryLineData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "TableKeys/Training.h"
#include "core/Util.h"
#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/booster/BoosterData.h"
#include "data/state/booster/GearData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/unit/CharacterData.h"
#include "data/state/unit/ClassAttack.h"

namespace FactoryDataExtensions {
namespace {

using enum eSkinSetEffectType;

struct StatFactors {
    float atk = 1;
    float hp = 1;
};

// What the skin sets give a hero of this class at this moment.
StatFactors GetSkinSetFactors(GameData& game, eClassType classType) {
    StatFactors factors;
    const auto apply = [&](eSkinSetEffectType onAtk, eSkinSetEffectType onHp) {
        factors.atk *= game.GetSkinEffectValue(onAtk);
        factors.hp *= game.GetSkinEffectValue(onHp);
    };

    apply(AllATK, AllHP);
    if (Util::GetAttackType(classType) == eAttackType::Long) {
        apply(LongATK, LongHP);
    } else {
        apply(ShortATK, ShortHP);
    }
    if (GearBoosterDataExtensions::GetGearRate(game.userData) > 0) apply(GearATK, GearHP);
    if (BoosterDataExtensions::IsBooster(game.GetBoosterData(eBoosterType::Gold))) apply(BoosterATK, BoosterHP);
    if (game.GetCurrentBattleState() == eGameState::World) factors.atk *= game.GetSkinEffectValue(StageATK);
    if (game.GetCurrentBattleState() == eGameState::Raid) factors.atk *= game.GetSkinEffectValue(RaidATK);
    return factors;
}

float GetFactoryPowerFactor(GameData& game) {
    return 1 + Util::GetPercentToRate(game.FactoryPower());
}

Infinite GetGrownStat(const Infinite& base, const Infinite& perLevel, int level, float gradePow, int grade) {
    const double gradeFactor = std::round(std::pow(static_cast<double>(gradePow), grade - 1.0));
    return (base + (std::max(level, 1) - 1) * perLevel) * Infinite::FromDouble(gradeFactor);
}

void Compound(float& total, float rate) {
    if (rate > 0) total = total + rate + total * rate;
}

// The rates of the items add up, as do those of their skins; the two sums then multiply.
AbilityData WithEquipment(AbilityData ability, const FactoryLineData& line) {
    ability = ability + GetMachineListAbility(line);
    ability.CompleteData();
    ability = ability + GetMachineListSkinAbility(line);
    ability.CompleteData();
    return ability;
}

}  // namespace

AbilityData GetCharacterAbility(const FactoryLineData& line, eGameState state) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    const auto* hero = row ? DataManager::GetTableCharacterData(row->unitKey) : nullptr;
    if (!hero) return {};

    GameData& game = DataManager::GameData();
    const StatFactors sets = GetSkinSetFactors(game, line.classType);
    const AbilityDataSkin costume = GetSkinCostumeAbility(line);
    const float factoryPower = GetFactoryPowerFactor(game);
    const float fairy = 1 + game.GetFairyAtkEffectValue();
    const float atkBonus = game.SkillPower() * ((1 + costume.atkRate) * (factoryPower * (fairy * sets.atk)));
    const float hpBonus = game.SkillPower() * ((1 + costume.hpRate) * (factoryPower * sets.hp));

    const Infinite atkTraining = game.GetTrainingEffectValue(TableKeys::Training_Atk_350010001) + 1;
    const Infinite hpTraining = game.GetTrainingEffectValue(TableKeys::Training_Hp_350010002) + 1;
    const bool inColosseum = game.GetCurrentBattleState() == eGameState::Colosseum;
    const float relic = inColosseum ? 1 : game.GetRelicEffectValue(eRelicEffectType::BattleAtkHPIncrease);

    const int level = GetLevel(line, state);
    const int grade = GetGradeLevel(line, state);
    AbilityData ability(*hero);
    ability.atk =
        GetGrownStat(hero->atk, hero->atkIncrease, level, hero->atkPow, grade) * atkTraining * relic * atkBonus;
    ability.hp = GetGrownStat(hero->hp, hero->hpIncrease, level, hero->hpPow, grade) * hpTraining * relic * hpBonus;
    ability.moveSpeed *= game.GetSkinEffectValue(AllMoveSpeed);
    ability.lifeTime = row->lifeTime;
    return ability;
}

AbilityData GetCharacterPvPAbility(const FactoryLineData& line, PVP_TEAM team) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    const auto* hero = row ? CharacterDataExtensions::GetColosseumRow(row->unitKey) : nullptr;
    if (!hero) return {};

    GameData& game = DataManager::GameData();
    float factoryPower = 1;
    if (game.CurrentGameState != eGameState::None) {
        factoryPower = team == PVP_TEAM::ENEMY ? 1 + game.userData.pvpAIFactoryPower : GetFactoryPowerFactor(game);
    }
    const float relic =
        team == PVP_TEAM::MINE ? 1 + game.GetRelicEffectValue(eRelicEffectType::PvPAtkHPIncreaseRate) : 1;

    AbilityData ability(*hero);
    ability.atk = ability.atk * factoryPower * relic;
    ability.hp = ability.hp * factoryPower * relic;
    ability.moveSpeed *= game.GetSkinEffectValue(AllMoveSpeed);
    ability.lifeTime = std::numeric_limits<float>::max();
    return ability;
}

AbilityData GetMachineListAbility(const FactoryLineData& line) {
    AbilityData sum;
    for (const auto& machine : line.machineList) sum = sum + MachineDataExtensions::GetAbility(*machine);
    return sum;
}

AbilityDataSkin GetMachineListSkinAbility(const FactoryLineData& line) {
    AbilityDataSkin sum;
    for (const auto& machine : line.machineList) {
        const auto& item = machine->ItemData();
        if (item && item->SkinData()) sum = sum + SkinDataExtensions::GetAbility(*item->SkinData());
    }
    return sum;
}

AbilityDataSkin GetSkinCostumeAbility(const FactoryLineData& line) {
    AbilityDataSkin total;
    for (const auto& skin : line.skinCostumeList) {
        if (!skin->isGain) continue;
        const AbilityDataSkin bonus = SkinDataExtensions::GetAbility(*skin);
        Compound(total.atkRate, bonus.atkRate);
        Compound(total.hpRate, bonus.hpRate);
        Compound(total.goldRate, bonus.goldRate);
    }
    return total;
}

AbilityData GetFactoryAbility(const FactoryLineData& line, eGameState state) {
    return WithEquipment(GetCharacterAbility(line, state), line);
}

AbilityData GetPvPFactoryAbility(const FactoryLineData& line, PVP_TEAM team) {
    return WithEquipment(GetCharacterPvPAbility(line, team), line);
}

}  // namespace FactoryDataExtensions

void GameData::UpdateFactoryLineListAbility() {
    factoryLineListPower = 0;
    factoryLineListAtk = 0;
    factoryLineListHp = 0;
    for (const auto& line : userData.factoryLineDataList) {
        if (!FactoryDataExtensions::IsBuy(*line)) continue;
        const AbilityData ability = FactoryDataExtensions::GetFactoryAbility(*line, eGameState::World);
        factoryLineListPower += ability.GetPower() / FactoryDataExtensions::GetFactoryLineProductSecond(*line);
        factoryLineListAtk += ability.GetDPS();
        factoryLineListHp += ability.hp;
    }
}

Infinite GameData::FactoryLineListPower() {
    if (factoryLineListPower.IsEmpty()) UpdateFactoryLineListAbility();
    return factoryLineListPower;
}

Infinite GameData::FactoryLineListAtk() {
    if (factoryLineListAtk.IsEmpty()) UpdateFactoryLineListAbility();
    return factoryLineListAtk;
}

Infinite GameData::FactoryLineListHp() {
    if (factoryLineListHp.IsEmpty()) UpdateFactoryLineListAbility();
    return factoryLineListHp;
}
