// The big-number curves, worked out once from the tables: a monster's hit points and gold by stage, and a factory
// line's level-up price by class and level. Outside a curve a lookup gives 0, and the caller has its own formula.
#pragma once

#include <vector>

#include "bignum/Infinite.h"
#include "core/Singleton.h"
#include "data/tables/GrowingCurve.h"

class InfiniteDataManager final : public Singleton<InfiniteDataManager> {
public:
    static constexpr int kStageCount = 10000;
    static constexpr int kLineLevelCount = 10000;

    // Sets every curve up from the tables; `DataManager` does so when it has loaded them.
    void OnCaching();

    static Infinite GetMonsterStageHP(int stage);
    static bool IsCachMonsterStageHP(int stage);
    static int MonsterStageHPLength();
    // As `GetMonsterStageHP`, but goes on growing where the curve ends.
    static Infinite GetMonsterStageHPUnbounded(int stage);

    static Infinite GetMonsterGold(int stage);
    static bool IsCachMonsterGold(int stage);
    // As `GetMonsterGold`, but goes on by formula where the curve ends.
    static Infinite GetMonsterGoldUnbounded(int stage);
    static Infinite GetMonsterGoldByFormula(int stage);

    static Infinite GetFactoryLinePrice(int classType, int level);
    static bool IsCachFactoryLinePrice(int classType, int level);

private:
    GrowingCurve MonsterStageHP;
    GrowingCurve MonsterGold;
    std::vector<GrowingCurve> FactoryLinePrices;
};
