#include "data/tables/InfiniteDataManager.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "data/DataManager.h"

namespace {

using Curve = std::vector<Infinite>;

// `growthAt(n)` is the factor from entry n - 1 to entry n, counting from 1.
template <class Growth>
Curve BuildCurve(int count, Infinite value, Growth growthAt) {
    Curve curve;
    curve.reserve(count);
    curve.push_back(value);
    for (int number = 2; number <= count; ++number) curve.push_back(value *= growthAt(number));
    return curve;
}

Curve BuildSteadyCurve(int count, const Infinite& first, const Infinite& growth) {
    return BuildCurve(count, first, [&](int) { return growth; });
}

// Hit points grow by one rate for each bracket of stages, and by the last rate beyond the last bracket. The curve asks
// this at each of its ten thousand stages, so the two lists are found once.
class HitPointGrowth final {
public:
    HitPointGrowth()
        : bounds(DataManager::GetDefineValueList(TableKeys::Define_MONSTER_STANDARD_HP_STAGE_LIST)),
          rates(DataManager::GetDefineValueList(TableKeys::Define_MONSTER_STANDARD_HP_RATE_LIST)) {}

    bool IsEmpty() const { return rates.empty(); }

    float At(int stage) const {
        if (rates.empty()) return 1;
        const auto bound = std::ranges::find_if(bounds, [=](float end) { return end > static_cast<float>(stage); });
        const size_t bracket = bound - bounds.begin();
        return bound != bounds.end() && bracket < rates.size() ? rates[bracket] : rates.back();
    }

private:
    const std::vector<float>& bounds;
    const std::vector<float>& rates;
};

float GetHitPointGrowth(int stage) {
    return HitPointGrowth().At(stage);
}

Curve BuildHitPointCurve(int count) {
    const HitPointGrowth growth;
    if (growth.IsEmpty()) return {};
    return BuildCurve(count, DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_HP_DEFAULT),
                      [&growth](int stage) { return growth.At(stage); });
}

bool HasEntry(const auto& list, int number) {
    return number >= 1 && number <= std::ssize(list);
}

Infinite EntryOf(const Curve& curve, int number) {
    return HasEntry(curve, number) ? curve[number - 1] : Infinite();
}

}  // namespace

void InfiniteDataManager::OnCaching() {
    MonsterStageHP = BuildHitPointCurve(kStageCount);
    MonsterGold =
        BuildSteadyCurve(kStageCount, DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_DEFAULT),
                         DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_POW));

    const auto& lines = DataManager::Instance()->TableFactoryLineDictionary;
    FactoryLinePrices.assign(lines.size(), {});
    for (const TableFactoryLineData& line : lines) {
        if (!HasEntry(FactoryLinePrices, line.index)) continue;
        const Infinite first = Infinite::ToInfinite(line.levelUpPriceInfinite).value_or(Infinite());
        FactoryLinePrices[line.index - 1] = BuildSteadyCurve(kLineLevelCount, first, line.levelUpPricePow);
    }
}

Infinite InfiniteDataManager::GetMonsterStageHP(int stage) {
    return EntryOf(Instance()->MonsterStageHP, stage);
}

bool InfiniteDataManager::IsCachMonsterStageHP(int stage) {
    return HasEntry(Instance()->MonsterStageHP, stage);
}

Infinite InfiniteDataManager::GetMonsterStageHPUnbounded(int stage) {
    int reached = std::min(std::max(stage, 1), MonsterStageHPLength());
    if (reached == 0) return DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_HP_DEFAULT);
    Infinite hp = GetMonsterStageHP(reached);
    // Play never gets this far past the curve, but a damaged save can ask for billions of stages.
    constexpr int kLastSteppedStage = 10 * kStageCount;
    while (reached < std::min(stage, kLastSteppedStage)) hp *= GetHitPointGrowth(++reached);
    return reached < stage ? hp * Infinite::Math::Pow(GetHitPointGrowth(stage), static_cast<float>(stage - reached))
                           : hp;
}

int InfiniteDataManager::MonsterStageHPLength() {
    return static_cast<int>(Instance()->MonsterStageHP.size());
}

Infinite InfiniteDataManager::GetMonsterGold(int stage) {
    return EntryOf(Instance()->MonsterGold, stage);
}

bool InfiniteDataManager::IsCachMonsterGold(int stage) {
    return HasEntry(Instance()->MonsterGold, stage);
}

Infinite InfiniteDataManager::GetMonsterGoldUnbounded(int stage) {
    const Infinite gold = GetMonsterGold(stage);
    return gold.IsEmpty() ? GetMonsterGoldByFormula(stage) : gold;
}

Infinite InfiniteDataManager::GetMonsterGoldByFormula(int stage) {
    const float growth = DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_POW);
    return DataManager::GetDefineValue(TableKeys::Define_MONSTER_STANDARD_GOLD_DEFAULT) *
           Infinite::Math::Pow(growth, static_cast<float>(stage) - 1);
}

Infinite InfiniteDataManager::GetFactoryLinePrice(int classType, int level) {
    const auto& curves = Instance()->FactoryLinePrices;
    return HasEntry(curves, classType) ? EntryOf(curves[classType - 1], level) : Infinite();
}

bool InfiniteDataManager::IsCachFactoryLinePrice(int classType, int level) {
    const auto& curves = Instance()->FactoryLinePrices;
    return HasEntry(curves, classType) && HasEntry(curves[classType - 1], level);
}
