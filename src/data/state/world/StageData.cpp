/*
 * Saves the stage state and carries the rules that step it. Waves count up to the limit, a boss
 * then enters with the wave set to 0, and the move to the next stage starts again at wave 1 with
 * the boss fields cleared. The functions change the StageData passed in, but take the wave limit,
 * the world number and the automatic boss setting from the GameData that DataManager holds. The
 * two agree only if the stage passed in is the one inside that GameData.
 */
#include "data/state/world/StageData.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "engine/serial/Archive.h"

void StageData::Serialize(Archive& archive) {
    archive.Field("bestStage", bestStage);
    archive.Field("currentStage", currentStage);
    archive.Field("currentWave", currentWave);
    archive.Field("bossType", bossType);
    archive.Field("bossState", bossState);
    archive.Field("totalStage", totalStage);
}

void WorldData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("currentStage", currentStage);
    archive.Field("isBoss", isBoss);
}

void AdventureItemData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("worldNum", worldNum);
    archive.Field("stage", stage);
    archive.Field("isReward", isReward);
}

namespace StageDataExtensions {

bool IsNextWave(const StageData& stage) {
    return stage.bossState != eBossState::Success && stage.currentWave < DataManager::GameData().MaxWaveCount();
}

bool CanNextWave(StageData& stage) {
    if (IsNextWave(stage)) {
        ++stage.currentWave;
        return true;
    }
    if (stage.bossState == eBossState::Success || stage.bossType != eBossType::None) return false;

    const GameData& gameData = DataManager::GameData();
    // After a lost fight the boss comes back by itself only with isAutoBossEnter on; in the other
    // states that get this far it enters at once.
    if (gameData.isAutoBossEnter || stage.bossState != eBossState::Fail) {
        stage.currentWave = 0;
        stage.bossType = IsNextStage(stage) ? eBossType::Stage : eBossType::World;
        stage.bossState = eBossState::Enter;
    } else {
        // The last wave repeats until the player calls the boss again.
        stage.currentWave = gameData.MaxWaveCount();
    }
    return true;
}

bool IsNextStage(const StageData& stage) {
    // Held in 64 bits so that the product below cannot overflow an int. With 10 stages per world,
    // stage 19 in world 2 is below 20 and meets a stage boss, while stage 20 meets the world boss.
    const int64_t stagesPerWorld = DataManager::GetDefineInt(TableKeys::Define_STAGE_COUNT);
    return stage.currentStage < DataManager::GameData().CurrentWorldNum() * stagesPerWorld;
}

bool CanNextStage(StageData& stage) {
    Increase(stage.totalStage);
    Increase(stage.currentStage);
    stage.currentWave = 1;
    stage.bossType = eBossType::None;
    stage.bossState = eBossState::None;
    // Comes after the increase of currentStage, so a new record counts at once; a replayed lower
    // stage leaves the best as it is.
    stage.bestStage = std::max(stage.bestStage, stage.currentStage);
    // Must follow the resets above: a new look is drawn only at wave 1 with the boss state at
    // None, so an earlier call could miss the draw.
    DataManager::GameData().UpdateInfiniteWorldIndex();
    DataManager::GameData().UpdateRelicWaveDecrease();
    return true;
}

bool IsNextWorld(const StageData&) {
    return true;
}

bool IsBattleState(const StageData&, eGameState state) {
    return state == eGameState::World || state == eGameState::Raid || state == eGameState::BossChallenge;
}

}  // namespace StageDataExtensions
