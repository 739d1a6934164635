// The world numbers derived from the stage, and the vacation that starts the world anew.

#include <algorithm>
#include <cmath>

#include "TableKeys/Define.h"
#include "TableKeys/Training.h"
#include "core/UtilRandom.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/relic/RelicData.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Random.h"

using namespace TableKeys;

namespace {

// Past the last world, a drawn look is kept for this many stages.
constexpr int kStagesPerDrawnLook = 10;
// A factory line whose best level is below this stays unbought after a vacation, whatever the
// relic gives.
constexpr int kLowestLevelWorthRebuilding = 2;

// Stages count from 1, so 1 comes off before the division: with 10 stages per world, stages 1 to
// 10 give index 0 and stage 11 gives 1. This divides by the constant MaxStage, while IsWorldBoss
// and IsNextStage read the define STAGE_COUNT; the two must be equal for world borders and bosses
// to line up.
int WorldIndexOf(int stage) {
    return ClampedDifference(stage, 1) / GameData::MaxStage;
}

float LastWorldIndex() {
    return DataManager::GetDefineValue(Define_MAX_WORLD) - 1;
}

// Both sides count from 0. With a MAX_WORLD of 10 the last index is 9, so index 9 is still a
// listed world and 10 is past it.
bool IsPastLastWorld(int worldIndex) {
    return static_cast<float>(worldIndex) > LastWorldIndex();
}

int DrawWorldIndex() {
    return SaturateCast<int>(Random::Range(0.0f, LastWorldIndex()));
}

// Each check guards the next one, and CarriedOver relies on the result: it reads TableData()
// without a null check of its own.
bool IsOwned(const std::shared_ptr<RelicData>& relic) {
    return relic && relic->TableData() && GameData_Relic_Extensions::IsValid(*relic);
}

int EffectOf(const RelicData& relic) {
    return SaturateCast<int>(GameData_Relic_Extensions::GetEffectValue(relic));
}

// What a vacation relic gives back: its effect, but no more than a share of the player's best.
int CarriedOver(const RelicData& relic, int best) {
    // With an effect of 30, an effMax of 0.5 and a best of 40, the share is 20, so 20 is carried
    // over rather than 30.
    return std::min(EffectOf(relic), SaturateCast<int>(relic.TableData()->effMax * static_cast<float>(best)));
}

void ResetLine(FactoryLineData& line, const std::shared_ptr<RelicData>& relic) {
    line.isBuy = false;
    line.level = 1;
    line.gradeLevel = 1;
    // Ends here with the line unbought at level 1 unless the relic is owned and has an effect of
    // at least 1.
    if (line.bestLevel < kLowestLevelWorthRebuilding || !IsOwned(relic) || EffectOf(*relic) < 1) return;
    line.isBuy = true;
    // Starts from 0 rather than 1, because the amount passed to LevelUp is the whole level to
    // rebuild. That amount is at least 1, since a small share can come to 0: a best level of 2
    // with an effMax of 0.1 would carry nothing.
    line.level = 0;
    FactoryDataExtensions::LevelUp(line, std::max(CarriedOver(*relic, line.bestLevel), 1));
    FactoryDataExtensions::UpdateGradeLevel(line);
}

}  // namespace

void GameData::InitializeData_World() {
    // The old totalStage is read before the assignment replaces it. Fields not named here fall
    // back to their defaults in StageData, which clears the boss type and state.
    userData.stageData = {
        .bestStage = 1, .currentStage = 1, .currentWave = 1, .totalStage = userData.stageData.totalStage};
}

void GameData::OnStart_World() {
    for (const TableAdventureItemData& row : DataManager::Instance()->TableAdventureItemDictionary) {
        // World and stage are filled in only for an entry that AddIfMissing hands back.
        if (const auto milestone = AddIfMissing(userData.adventureItemDataList, row.Key)) {
            milestone->worldNum = row.worldMapNum;
            milestone->stage = row.stage;
        }
    }
    AdventureStage = 0;
}

int GameData::CurrentWorldIndex() const {
    return WorldIndexOf(userData.stageData.currentStage);
}

int GameData::CurrentWorldNum() const {
    return CurrentWorldIndex() + 1;
}

int GameData::CurrentBestWorldIndex() const {
    return WorldIndexOf(userData.stageData.bestStage);
}

int GameData::CurrentBestWorldNum() const {
    return CurrentBestWorldIndex() + 1;
}

int GameData::CurrentClampWorldNum() const {
    // Beyond the last world the last number is kept: with 10 worlds, world 12 gives 10.
    return std::max(0, std::min(CurrentWorldNum(), DataManager::GetDefineInt(Define_MAX_WORLD)));
}

int GameData::CurrentInfiniteWorldIndex() {
    if (!IsPastLastWorld(CurrentWorldIndex())) return CurrentWorldIndex();
    // The value -1 means that no look has been drawn yet. The first call past the last world draws
    // one and stores it, so later calls agree until UpdateInfiniteWorldIndex draws again.
    if (currentInfiniteWorldIndex == -1) currentInfiniteWorldIndex = DrawWorldIndex();
    return currentInfiniteWorldIndex;
}

int GameData::CurrentInfiniteWorldNum() {
    return CurrentInfiniteWorldIndex() + 1;
}

void GameData::UpdateInfiniteWorldIndex() {
    const StageData& stage = userData.stageData;
    // A remainder of 1 marks the first stage of each block of ten. Stage 101 draws a new look, for
    // example, and stages 102 to 110 keep it.
    const bool isLookOver = stage.currentStage % kStagesPerDrawnLook == 1 && stage.currentWave == 1;
    if (isLookOver && stage.bossState == eBossState::None && IsPastLastWorld(CurrentWorldIndex())) {
        currentInfiniteWorldIndex = DrawWorldIndex();
    }
}

// Needs both fields: the type tells which boss it is, and the state must still be Enter, so a
// fight already won or lost does not count.
bool GameData::IsWorldBossStage() const {
    return userData.stageData.bossType == eBossType::World && userData.stageData.bossState == eBossState::Enter;
}

bool GameData::IsNormalBossStage() const {
    return userData.stageData.bossType == eBossType::Stage && userData.stageData.bossState == eBossState::Enter;
}

bool GameData::IsBossStage() const {
    return IsWorldBossStage() || IsNormalBossStage();
}

bool GameData::IsBossEnterable() const {
    return userData.stageData.bossState == eBossState::Fail;
}

// Compares with the last stage of the current world only: in world 2 with 10 stages per world,
// stage 20 gives true and stage 10 gives false.
bool GameData::IsWorldBoss(int stage) const {
    return stage == int64_t{CurrentWorldNum()} * DataManager::GetDefineInt(Define_STAGE_COUNT);
}

int GameData::MaxWaveCount() const {
    // Training and relic both shorten the stage: 10 waves less 2 from the relic and 1 from
    // training leave 7. The two are added in 64 bits, so their sum cannot overflow.
    const int byTraining = SaturateCast<int>(static_cast<float>(GetTrainingEffectValue(Training_Wave_350030007)));
    return ClampedDifference(DataManager::GetDefineInt(Define_WAVE_COUNT),
                             int64_t{WaveRelicDecreaseCount} + byTraining);
}

// Splits the relic's effect into whole waves and a chance of one more: 2.3 takes off 2 waves, and
// a third with a chance of 0.3. CanNextStage calls this on each move, so the count can differ from
// stage to stage.
void GameData::UpdateRelicWaveDecrease() {
    const float waves = GetRelicEffectValue(eRelicEffectType::WaveDecreaseRate);
    WaveRelicDecreaseCount = std::max(SaturateCast<int>(waves), 0);
    const float chanceOfOneMore = waves - static_cast<float>(WaveRelicDecreaseCount);
    if (Util::Math::IsProbability01(chanceOfOneMore)) Increase(WaveRelicDecreaseCount);
}

int GameData::GetLevelUpStep(int count) {
    const auto& thresholds = DataManager::GetDefineValueList(Define_QuickLVUPStepList);
    const auto& steps = DataManager::GetDefineValueList(Define_QuickLVUPLevelList);
    if (thresholds.empty() || steps.empty()) return 1;
    const auto presses = static_cast<float>(count);
    // Each step belongs to the range from its threshold up to, but not including, the next. With
    // thresholds 0, 10, 50 and steps 1, 10, 100, a count of 12 gives 10, and a count of 60 matches
    // no range and takes the last step, 100.
    for (size_t i = 0; i + 1 < thresholds.size() && i < steps.size(); ++i) {
        if (thresholds[i] <= presses && presses < thresholds[i + 1]) return SaturateCast<int>(steps[i]);
    }
    return SaturateCast<int>(steps.back());
}

void GameData::InitializeVacation() {
    StageData& stage = userData.stageData;
    // Taken first, while currentStage still holds the stage the player left. The gold is replaced,
    // not added to.
    userData.gold_inf = InfiniteDataManager::GetMonsterGold(stage.currentStage) *
                        DataManager::GetDefineValue(Define_TRAINING_VACATION_GOLDRATE);
    Increase(userData.vacationCount);

    const auto lineRelic = GetRelic(eRelicEffectType::VacationFactoryLevelIncrease);
    for (const auto& line : userData.factoryLineDataList) ResetLine(*line, lineRelic);

    // InitializeData_World puts the best stage back to 1, so it is kept aside here and restored
    // after the call. The reference named stage stays valid, as the reset assigns into the same
    // object.
    const int bestStage = stage.bestStage;
    InitializeData_World();
    stage.bestStage = bestStage;
    if (const auto relic = GetRelic(eRelicEffectType::VacationStage); IsOwned(relic)) {
        // The start is at least stage 1 even if the relic's share comes to 0. Without an owned
        // relic the player stays at stage 1 from the reset.
        stage.currentStage = std::max(CarriedOver(*relic, bestStage), 1);
    }
}
