// A boss challenge: the bought lines send their heroes against one boss whose damage fills reward chests, until the
// row of chests is full or the boss's time runs out. The run's numbers live in GameData and last until the next entry.
#pragma once

#include "flow/states/BaseStageState.h"

class StageBossChallengeBattle;
class StageBossChallengeFactory;

class StageStateBossChallenge final : public BaseStageStateBattleField {
public:
    StageStateBossChallenge() : BaseStageStateBattleField(eGameState::BossChallenge) {}

    void OnStart() override;
    void OnEnter() override;
    void OnEnterComplete() override;
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnClear() override;

    BaseStageBattle* BaseBattle() const override;
    BaseStageFactory* BaseFactory() const override;
    void StartBattle() override;
    void EndBattle(BaseUnit* unit) override;

    // Back to the world map once the player has seen the chests.
    void OnExit();

    Ref<StageBossChallengeBattle> Battle;
    Ref<StageBossChallengeFactory> Factory;

private:
    void Bind(Binder& bind) override;
    void StartManaTimer() const;
};
