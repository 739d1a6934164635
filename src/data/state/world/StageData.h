// Where the world battle stands, and the rules that move it from wave to wave and from stage to stage.
#pragma once

#include "core/bus/eGameState.h"
#include "data/state/IGameData.h"

enum class eBossType { None = 0, Stage = 1, World = 2 };
enum class eBossState { None = 0, Enter = 1, Fail = 2, Success = 3 };

struct StageData final {
    int bestStage = 0;     // Shown: the highest stage reached; kept through a vacation.
    int currentStage = 0;  // Shown.
    int currentWave = 0;   // 0 while the boss is fought.
    eBossType bossType = eBossType::None;
    eBossState bossState = eBossState::None;
    int totalStage = 0;  // Stages passed in all; a vacation does not lower it.

    void Serialize(Archive& archive);
};

// Part of the saved layout only: nothing creates one.
struct WorldData final : IGameData {
    int currentStage = 1;
    bool isBoss = false;

    void Initialize() {
        currentStage = 1;
        isBoss = false;
    }
    void Serialize(Archive& archive);
};

// A milestone on the adventure map.
struct AdventureItemData final : IGameData {
    int worldNum = 0;
    int stage = 0;
    bool isReward = false;

    void Serialize(Archive& archive);
};

namespace StageDataExtensions {

bool IsNextWave(const StageData& stage);
// Moves on to the next wave or to the boss; false, with nothing changed, once the boss is up or beaten.
bool CanNextWave(StageData& stage);
// Whether the stage is not the last of its world.
bool IsNextStage(const StageData& stage);
// Moves on to the next stage. There always is one.
bool CanNextStage(StageData& stage);
bool IsNextWorld(const StageData& stage);
bool IsBattleState(const StageData& stage, eGameState state);

}  // namespace StageDataExtensions
