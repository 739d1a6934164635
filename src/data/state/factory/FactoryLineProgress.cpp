// A line's purchase, levels and prices, and how fast it produces.
#include "data/state/factory/FactoryLineData.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "TableKeys/Training.h"
#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/booster/BoosterData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/training/TrainingData.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Math.h"

namespace FactoryDataExtensions {
namespace {

// The states in which lines fight with the best they have reached. GetLevel, IsBuy and IsTurbo all
// branch on this, so a state added here changes all three.
bool UsesBestLevels(eGameState state) {
    return state == eGameState::Raid || state == eGameState::BossChallenge;
}

// Each level of the production training speeds up one more line, in the order of their rows.
float GetTrainingCut(const TableFactoryLineData& row) {
    const GameData& game = DataManager::GameData();
    constexpr std::string_view key = TableKeys::Training_ProductSpeed_350020005;
    const auto* cuts = game.GetTrainingEffectValueList(key);
    // Row indexes count from 1 and the list from 0. An index outside the list gets no cut.
    if (!cuts || row.index < 1 || row.index > std::ssize(*cuts)) return 0;
    // At training level 3, the row with index 3 gets entry 2 of the list, and the row with index 4
    // gets 0.
    return game.GetTrainingData(key)->level >= row.index ? (*cuts)[row.index - 1] : 0;
}

// A price from the infinite table wins. If that is empty, the price grows from the row's base: a
// base of 100 and a factor of 1.5 make level 3 cost 100 * 1.5 * 1.5 = 225. A base that cannot be
// converted counts as 0.
Infinite GetLevelPrice(const FactoryLineData& line, const TableFactoryLineData& row, int level) {
    const Infinite price = InfiniteDataManager::GetFactoryLinePrice(static_cast<int>(line.classType), level);
    if (!price.IsEmpty()) return price;
    return Infinite::ToInfinite(row.levelUpPriceInfinite).value_or(0) *
           Infinite::Math::Pow(row.levelUpPricePow, static_cast<float>(level) - 1);
}

const BoosterData* GetRunningBooster() {
    const BoosterData& booster = DataManager::GameData().GetBoosterData(eBoosterType::Product);
    return BoosterDataExtensions::IsBooster(booster) ? &booster : nullptr;
}

}  // namespace

// Goes from the line's row to its hero's row, and settles on Sword if either is missing.
eClassType GetClassType(const FactoryLineData& line) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    const auto* hero = row ? DataManager::GetTableCharacterData(row->unitKey) : nullptr;
    return hero ? eClassType{hero->classType} : eClassType::Sword;
}

// Either state is enough to select bestLevel: asking for World while a raid is being fought still
// returns the best level, not the current one.
int GetLevel(const FactoryLineData& line, eGameState state) {
    const bool atBest = UsesBestLevels(state) || UsesBestLevels(DataManager::GameData().GetCurrentBattleState());
    return atBest ? line.bestLevel : line.level;
}

// World trusts the stored grade, which can lag behind the level until UpdateGradeLevel runs. Other
// states derive the grade from GetLevel and use the stored one only if that level has no row.
int GetGradeLevel(const FactoryLineData& line, eGameState state) {
    if (state == eGameState::World) return line.gradeLevel;
    const auto* row = DataManager::GetTableFactoryLineLevelData(GetLevel(line, state));
    return row ? row->gradeLevel : line.gradeLevel;
}

bool IsBuy(const FactoryLineData& line) {
    return UsesBestLevels(DataManager::GameData().GetCurrentBattleState()) ? line.isFirstBuy : line.isBuy;
}

void SetPurchaseFactory(FactoryLineData& line) {
    line.isBuy = true;
    line.isFirstBuy = true;
    // A best level above 1 survives buying the line again: with a best of 40 and a level of 1, it
    // stays 40.
    if (line.bestLevel <= 1) line.bestLevel = line.level;
    eClassType& highestBought = DataManager::UserData().factoryLinePurchaseClassType;
    // Keeps the highest class by enum order, so buying a lower class later does not reduce it.
    highestBought = std::max(highestBought, line.classType);
}

// Leaves gradeLevel alone, so productSecond is worked out for the grade the line already had.
// IsGradeLevelUp then tells whether the new level earns a higher grade, and UpdateGradeLevel
// stores it.
void LevelUp(FactoryLineData& line, int levels) {
    line.level = SaturateAdd(line.level, levels);
    line.bestLevel = std::max(line.bestLevel, line.level);
    line.productSecond = GetFactoryLineProductSecond(line);
}

bool IsGradeLevelUp(const FactoryLineData& line) {
    const auto* row = DataManager::GetTableFactoryLineLevelData(line.level);
    return row && line.gradeLevel < row->gradeLevel;
}

void UpdateGradeLevel(FactoryLineData& line) {
    if (const auto* row = DataManager::GetTableFactoryLineLevelData(line.level)) line.gradeLevel = row->gradeLevel;
}

Infinite GetFactoryLineAddPrice(const FactoryLineData& line) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    return row ? Infinite::ToInfinite(row->addPriceInfinite).value_or(0) : 0;
}

// Adds up the prices of `step` levels, starting with the current one. A step of 0 or less adds
// nothing.
Infinite GetFactoryLineLevelUpPrice(const FactoryLineData& line, int step) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    if (!row) return 0;

    GameData& game = DataManager::GameData();
    const int freeEvery = game.GetReward(eRewardType::SkipFactoryUpgrade);
    const int firstLevel = GetLevel(line, eGameState::World);
    Infinite sum;
    for (int i = 0; i < step; ++i) {
        const int level = SaturateAdd(firstLevel, i);
        // With freeEvery at 5, levels 4, 9 and 14 are free. Three steps from level 3 cover levels
        // 3, 4 and 5 and charge for 3 and 5. A value of 0 or less turns free levels off.
        const bool isFree = freeEvery > 0 && level % freeEvery == freeEvery - 1;
        if (!isFree) sum += GetLevelPrice(line, *row, level);
    }
    return sum * game.GetSkinEffectValue(eSkinSetEffectType::FactoryLevelUpCostRate);
}

float GetFactoryLineProductSecond(const FactoryLineData& line) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    if (!row) return 0;

    // Grade 1 cuts nothing. With 10 seconds and a cut of 0.5, grade 5 gives 10 - 0.5 * 4 = 8
    // seconds, held at the row's own minimum.
    const float gradeCut = row->decreaseProductSecond * (static_cast<float>(line.gradeLevel) - 1);
    const float byGrade = std::max(row->minimumProductSecond, row->productSecond - gradeCut);
    // The training cut comes off after the row's minimum is applied and has a separate floor from
    // the defines.
    const float trained = std::max(DataManager::GetDefineValue(TableKeys::Define_FACTORYLINE_PRODUCTSECOND_MINIMUM),
                                   byGrade - GetTrainingCut(*row));
    // The larger of the booster and turbo rates counts, not their sum: a rate of 1 turns 8 seconds
    // into 4. Dividing after both floors lets a sped-up line go below them.
    return trained / (1 + std::max(DataManager::GameData().GetBoosterProductEffectValue(), line.turboSpeedRate));
}

float GetLifeTime(const FactoryLineData& line) {
    const auto* row = DataManager::GetTableFactoryLineData(line.Key);
    return row ? row->lifeTime : 0;
}

// Any one of three things is enough: a full gauge, a running product booster, or a state that uses
// best levels.
bool IsTurbo(const FactoryLineData& line) {
    return line.turboGauge >= 1 || GetRunningBooster() || UsesBestLevels(DataManager::GameData().CurrentGameState);
}

// Asked every frame by each line's turbo clock, so it reads the game clock once: a booster runs while the time it
// has left is not below nothing, as IsBooster says.
float GetTurboCurTime(const FactoryLineData& line) {
    const BoosterData& booster = DataManager::GameData().GetBoosterData(eBoosterType::Product);
    const float boosterLeft = BoosterDataExtensions::GetBoosterTime(booster);
    return boosterLeft >= 0 ? boosterLeft : line.turboTime;
}

// A running booster's duration replaces the turbo's, and touchBoosterSecond extends only the
// latter. The line plays no part, so the answer is the same for all lines.
float GetTurboDuration(const FactoryLineData&) {
    if (const BoosterData* booster = GetRunningBooster()) return booster->duration;
    return DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_DURATION) +
           DataManager::UserData().touchBoosterSecond;
}

// The booster's rate stands in for the turbo speed and is not added to it.
float GetTurboSpeed(const FactoryLineData&) {
    if (GetRunningBooster()) return DataManager::GameData().GetBoosterProductEffectValue();
    return DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_SPEED);
}

}  // namespace FactoryDataExtensions
