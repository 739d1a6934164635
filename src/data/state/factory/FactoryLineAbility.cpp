// The stats of the heroes a line makes, and their totals over all lines. Big numbers cut digits at every product, so
// the order of the factors is part of the balance.
#include "data/state/factory/FactoryLineData.h"

#include <algorithm>
#include <bit>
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
#include "engine/Engine.h"

namespace FactoryDataExtensions {
namespace {

using enum eSkinSetEffectType;

// Both start at 1 because the effects are multiplied in.
struct StatFactors {
    float atk = 1;
    float hp = 1;
};

// What the skin sets give a hero of this class at this moment.
StatFactors GetSkinSetFactors(GameData& game, eClassType classType) {
    StatFactors factors;
    // The effect values are used as whole factors, so one that changes nothing has to be 1, not 0.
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
    // The world and raid sets raise attack only. They follow the battle that is running now, not a
    // state passed in by the caller.
    if (game.GetCurrentBattleState() == eGameState::World) factors.atk *= game.GetSkinEffectValue(StageATK);
    if (game.GetCurrentBattleState() == eGameState::Raid) factors.atk *= game.GetSkinEffectValue(RaidATK);
    return factors;
}

float GetFactoryPowerFactor(GameData& game) {
    return 1 + Util::GetPercentToRate(game.FactoryPower());
}

// Levels add and grades multiply. With base 10, 2 per level, level 5, gradePow 3 and grade 3 the
// result is (10 + 4 * 2) * 9 = 162. A level below 1 counts as 1.
Infinite GetGrownStat(const Infinite& base, const Infinite& perLevel, int level, float gradePow, int grade) {
    // The power is rounded to a whole number before use: gradePow 1.5 at grade 3 gives 2.25, which
    // becomes 2.
    const double gradeFactor = std::round(std::pow(static_cast<double>(gradePow), grade - 1.0));
    return (base + (std::max(level, 1) - 1) * perLevel) * Infinite::FromDouble(gradeFactor);
}

// The same as (1 + total) * (1 + rate) - 1: 0.1 followed by 0.2 gives 0.32. A rate of 0 or less
// leaves the total as it was.
void Compound(float& total, float rate) {
    if (rate > 0) total = total + rate + total * rate;
}

// The rates of the items add up, as do those of their skins; the two sums then multiply.
AbilityData WithEquipment(AbilityData ability, const FactoryLineData& line) {
    ability = ability + GetMachineListAbility(line);
    // The item rates have to be settled before the skin rates join them. Item rates of 0.2 and 0.1
    // with a skin rate of 0.5 give 1.3 * 1.5 = 1.95, where one sum of all three would give 1.8.
    ability.CompleteData();
    ability = ability + GetMachineListSkinAbility(line);
    ability.CompleteData();
    return ability;
}

// What the stats that a line gives its heroes are worked out from.
struct GrowthInputs {
    const TableFactoryLineData* row = nullptr;
    const TableCharacterDataEx* hero = nullptr;
    // A reload can put other values behind the same row address, which comparing the two pointers
    // would not notice.
    unsigned tableLoads = 0;
    int level = 0;
    int grade = 0;
    Infinite atkTraining;
    Infinite hpTraining;
    float atkBonus = 0;
    float hpBonus = 0;
    float relic = 0;
    float moveSpeed = 0;

    // Bit for bit, so that the stats kept are exactly those that these inputs would give.
    bool operator==(const GrowthInputs& other) const {
        // Comparing bits lets a NaN match itself; with the usual float comparison such an entry
        // would be worked out again on every call.
        const auto same = [](float left, float right) {
            return std::bit_cast<std::uint32_t>(left) == std::bit_cast<std::uint32_t>(right);
        };
        // Compares the stored parts of the two numbers, so no rounding or tolerance comes into it.
        const auto sameBig = [](const Infinite& left, const Infinite& right) {
            return left.CurrentDigit() == right.CurrentDigit() && left.IntArr() == right.IntArr();
        };
        return row == other.row && hero == other.hero && tableLoads == other.tableLoads && level == other.level &&
               grade == other.grade && sameBig(atkTraining, other.atkTraining) &&
               sameBig(hpTraining, other.hpTraining) && same(atkBonus, other.atkBonus) &&
               same(hpBonus, other.hpBonus) && same(relic, other.relic) && same(moveSpeed, other.moveSpeed);
    }

    // Reads nothing but this struct and the two table rows, and that is what makes the memo valid.
    // A new bonus needs a field here and a place in operator==, or GrowthMemo will go on returning
    // stats from before the bonus changed. Both row pointers must be set; GetCharacterAbility
    // returns early when either is missing.
    AbilityData Grow() const {
        AbilityData ability(*hero);
        // The grown stat is multiplied by training, then relic, then the bonus. Regrouping these
        // factors can change the digits that get cut.
        ability.atk =
            GetGrownStat(hero->atk, hero->atkIncrease, level, hero->atkPow, grade) * atkTraining * relic * atkBonus;
        ability.hp = GetGrownStat(hero->hp, hero->hpIncrease, level, hero->hpPow, grade) * hpTraining * relic * hpBonus;
        ability.moveSpeed *= moveSpeed;
        // The life time belongs to the line's row, while the other starting stats come from the
        // hero's row.
        ability.lifeTime = row->lifeTime;
        return ability;
    }
};

// The stats last worked out for each line's row. Every line makes a hero every second or so and works its stats out
// twice in its life, and they change only when a level, a bonus or the tables do; the big numbers' products are most
// of their cost.
class GrowthMemo final {
public:
    // Holds one entry per table row and overwrites it when the inputs differ, so changing levels
    // do not make the list grow. Two callers that ask for the same row with different inputs in
    // turn make it work the stats out each time. The result is a copy, so it outlives a later
    // change to the list.
    AbilityData Find(const GrowthInputs& inputs) {
        auto kept = std::ranges::find(entries, inputs.row, [](const Entry& entry) { return entry.inputs.row; });
        // Inserting may move the whole list, so the search result is replaced by the iterator that
        // insert returns.
        if (kept == entries.end()) kept = entries.insert(entries.end(), {inputs, inputs.Grow()});
        if (!(kept->inputs == inputs)) *kept = {inputs, inputs.Grow()};
        return kept->ability;
    }

private:
    struct Entry {
        GrowthInputs inputs;
        AbilityData ability;
    };
    std::vector<Entry> entries;
};

}  // namespace

// `state` picks only the level and grade. The skin sets and the relic follow the battle now
// running, so the same arguments can give other stats in another battle. A line without its table
// rows gets a default AbilityData.
AbilityData GetCharacterAbility(const FactoryLineData& line, eGameState state) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    const auto* hero = row ? DataManager::GetTableCharacterData(row->unitKey) : nullptr;
    if (!hero) return {};

    GameData& game = DataManager::GameData();
    const StatFactors sets = GetSkinSetFactors(game, line.classType);
    const AbilityDataSkin costume = GetSkinCostumeAbility(line);
    const float factoryPower = GetFactoryPowerFactor(game);
    // Goes into the attack bonus only; health has no such factor.
    const float fairy = 1 + game.GetFairyAtkEffectValue();
    const bool inColosseum = game.GetCurrentBattleState() == eGameState::Colosseum;
    // The inputs are gathered anew on every call, and only the big-number products are saved.
    // Training values are rates, hence the + 1. The brackets in the two bonuses fix the order of
    // the float products, and with it the exact bits that the memo compares.
    const GrowthInputs inputs{
        .row = row,
        .hero = hero,
        .tableLoads = DataManager::Instance()->TableLoads(),
        .level = GetLevel(line, state),
        .grade = GetGradeLevel(line, state),
        .atkTraining = game.GetTrainingEffectValue(TableKeys::Training_Atk_350010001) + 1,
        .hpTraining = game.GetTrainingEffectValue(TableKeys::Training_Hp_350010002) + 1,
        .atkBonus = game.SkillPower() * ((1 + costume.atkRate) * (factoryPower * (fairy * sets.atk))),
        .hpBonus = game.SkillPower() * ((1 + costume.hpRate) * (factoryPower * sets.hp)),
        .relic = inColosseum ? 1 : game.GetRelicEffectValue(eRelicEffectType::BattleAtkHPIncrease),
        .moveSpeed = game.GetSkinEffectValue(AllMoveSpeed),
    };
    // The memo is held by the engine, so all callers share its entries.
    return Engine::Current().Service<GrowthMemo>().Find(inputs);
}

// Starts from the hero's colosseum row and leaves out level, grade, training, costumes and
// skin-set attack and health, so only factory power, the relic and move speed alter that row.
AbilityData GetCharacterPvPAbility(const FactoryLineData& line, PVP_TEAM team) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    const auto* hero = row ? CharacterDataExtensions::GetColosseumRow(row->unitKey) : nullptr;
    if (!hero) return {};

    GameData& game = DataManager::GameData();
    float factoryPower = 1;
    // With no game state set, both teams keep a factory power of 1. Otherwise the enemy's comes
    // from the saved pvpAIFactoryPower, a rate: 0.25 gives a factor of 1.25.
    if (game.CurrentGameState != eGameState::None) {
        factoryPower = team == PVP_TEAM::ENEMY ? 1 + game.userData.pvpAIFactoryPower : GetFactoryPowerFactor(game);
    }
    const float relic =
        team == PVP_TEAM::MINE ? 1 + game.GetRelicEffectValue(eRelicEffectType::PvPAtkHPIncreaseRate) : 1;

    AbilityData ability(*hero);
    ability.atk = ability.atk * factoryPower * relic;
    ability.hp = ability.hp * factoryPower * relic;
    ability.moveSpeed *= game.GetSkinEffectValue(AllMoveSpeed);
    // The largest float stands for a life without a time limit.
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
        // A machine may hold no item, and an item may wear no skin; either one adds nothing.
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

// Sets the totals to zero first, so it can be run again at any time. Only lines bought since the
// last vacation count, at their World level and grade.
void GameData::UpdateFactoryLineListAbility() {
    factoryLineListPower = 0;
    factoryLineListAtk = 0;
    factoryLineListHp = 0;
    for (const auto& line : userData.factoryLineDataList) {
        if (!FactoryDataExtensions::IsBuy(*line)) continue;
        const AbilityData ability = FactoryDataExtensions::GetFactoryAbility(*line, eGameState::World);
        // Power is spread over the time between two heroes: 300 power with a hero every 2 seconds
        // adds 150. Attack and health below are added per hero, without that division.
        factoryLineListPower += ability.GetPower() / FactoryDataExtensions::GetFactoryLineProductSecond(*line);
        factoryLineListAtk += ability.GetDPS();
        factoryLineListHp += ability.hp;
    }
}

// The total is worked out on the first read and then kept. A later change to a line does not show
// until UpdateFactoryLineListAbility runs again. If the total is still empty after that, each read
// repeats the work.
Infinite GameData::FactoryLineListPower() {
    if (factoryLineListPower.IsEmpty()) UpdateFactoryLineListAbility();
    return factoryLineListPower;
}

Infinite GameData::FactoryLineListAtk() {
    // The update fills all three totals, so whichever is read first pays for the others.
    if (factoryLineListAtk.IsEmpty()) UpdateFactoryLineListAbility();
    return factoryLineListAtk;
}

Infinite GameData::FactoryLineListHp() {
    if (factoryLineListHp.IsEmpty()) UpdateFactoryLineListAbility();
    return factoryLineListHp;
}
