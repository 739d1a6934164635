/*
 * Serves hit points, gold and line prices from growth curves held by the singleton. `OnCaching`
 * only sets first entries and growth rules; no product is taken until a lookup asks for an entry,
 * so a lookup can change the curve it reads. Until `OnCaching` has run the curves have length 0.
 * The unbounded lookups go on past the end, hit points from the last entry and gold by a closed
 * formula.
 */
#include "data/tables/InfiniteDataManager.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "data/DataManager.h"

namespace {

GrowingCurve SteadyCurve(int length, const Infinite& first, const Infinite& growth) {
    return {length, first, [growth](int) { return growth; }};
}

// Hit points grow by one rate for each bracket of stages, and by the last rate beyond the last bracket.
float GrowthAt(const std::vector<float>& bounds, const std::vector<float>& rates, int stage) {
    if (rates.empty()) return 1;
    // A bound is the first stage of the next bracket. With bounds 10, 20 and rates 1.5, 1.2, 1.1,
    // stage 9 grows by 1.5, stage 10 by 1.2, and stage 20 by 1.1.
    const auto bound = std::ranges::find_if(bounds, [=](float end) { return end > static_cast<float>(stage); });
    const size_t bracket = bound - bounds.begin();
    return bound != bounds.end() && bracket < rates.size() ? rates[bracket] : rates.back();
}

const std::vector<float>& HitPointBounds() {
    return DataManager::GetDefineValueList(TableKeys::Define_MONSTER_STANDARD_HP_STAGE_LIST);
}

const std::vector<float>& HitPointRates() {
    return DataManager::GetDefineValueList(TableKeys::Define_MONSTER_STANDARD_HP_RATE_LIST);
}

float GetHitPointGrowth(int stage) {
    return GrowthAt(HitPointBounds(), HitPointRates(), stage);
}

// The curve keeps its own copy of the brackets, which it asks at each of its stages.
GrowingCurve HitPointCurve(int length) {
    // Without rates the curve has length 0, which the unbounded lookup answers with the starting
    // value.
    if (HitPointRates().empty()) return {};
    return {length, DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_HP_DEFAULT),
            [bounds = HitPointBounds(), rates = HitPointRates()](int stage) {
                return Infinite(GrowthAt(bounds, rates, stage));
            }};
}

}  // namespace

void InfiniteDataManager::OnCaching() {
    MonsterStageHP = HitPointCurve(kStageCount);
    MonsterGold = SteadyCurve(kStageCount, DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_DEFAULT),
                              DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_POW));

    const auto& lines = DataManager::Instance()->TableFactoryLineDictionary;
    FactoryLinePrices.assign(lines.size(), {});
    for (const TableFactoryLineData& line : lines) {
        // Indexes count from 1 and must not exceed the number of rows: of 5 rows, one with index 7
        // is skipped. A skipped or absent class keeps a curve of length 0, which prices each level
        // at 0.
        if (line.index < 1 || line.index > std::ssize(FactoryLinePrices)) continue;
        const Infinite first = Infinite::ToInfinite(line.levelUpPriceInfinite).value_or(Infinite());
        FactoryLinePrices[line.index - 1] = SteadyCurve(kLineLevelCount, first, line.levelUpPricePow);
    }
}

Infinite InfiniteDataManager::GetMonsterStageHP(int stage) {
    return Instance()->MonsterStageHP.At(stage);
}

bool InfiniteDataManager::IsCachMonsterStageHP(int stage) {
    return Instance()->MonsterStageHP.Has(stage);
}

Infinite InfiniteDataManager::GetMonsterStageHPUnbounded(int stage) {
    // Stages below 1 count as 1. The result is 0 only when the curve has no entries.
    int reached = std::min(std::max(stage, 1), MonsterStageHPLength());
    if (reached == 0) return DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_HP_DEFAULT);
    Infinite hp = GetMonsterStageHP(reached);
    // Play never gets this far past the curve, but a damaged save can ask for billions of stages.
    constexpr int kLastSteppedStage = 10 * kStageCount;
    while (reached < std::min(stage, kLastSteppedStage)) hp *= GetHitPointGrowth(++reached);
    // Stepping ends at stage 100000. Stage 100005 then takes five more growths in one power, at
    // the rate of stage 100005 itself.
    return reached < stage ? hp * Infinite::Math::Pow(GetHitPointGrowth(stage), static_cast<float>(stage - reached))
                           : hp;
}

int InfiniteDataManager::MonsterStageHPLength() {
    return Instance()->MonsterStageHP.Length();
}

Infinite InfiniteDataManager::GetMonsterGold(int stage) {
    return Instance()->MonsterGold.At(stage);
}

bool InfiniteDataManager::IsCachMonsterGold(int stage) {
    return Instance()->MonsterGold.Has(stage);
}

Infinite InfiniteDataManager::GetMonsterGoldUnbounded(int stage) {
    const Infinite gold = GetMonsterGold(stage);
    return gold.IsEmpty() ? GetMonsterGoldByFormula(stage) : gold;
}

Infinite InfiniteDataManager::GetMonsterGoldByFormula(int stage) {
    const float growth = DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_POW);
    // Stage 1 is the starting amount, so the exponent is one less: stage 4 has grown three times,
    // as on the curve.
    return DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_DEFAULT) *
           Infinite::Math::Pow(growth, static_cast<float>(stage) - 1);
}

Infinite InfiniteDataManager::GetFactoryLinePrice(int classType, int level) {
    auto& curves = Instance()->FactoryLinePrices;
    return classType >= 1 && classType <= std::ssize(curves) ? curves[classType - 1].At(level) : Infinite();
}

bool InfiniteDataManager::IsCachFactoryLinePrice(int classType, int level) {
    const auto& curves = Instance()->FactoryLinePrices;
    return classType >= 1 && classType <= std::ssize(curves) && curves[classType - 1].Has(level);
}
