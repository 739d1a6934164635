// A raid: five waves of one raid field's monsters, the third a middle boss and the last the raid boss, each boss
// against the clock. The run ends in a win or a loss, pays for either, and offers the next run, a retry or the way
// out, each of which restarts the game.
#pragma once

#include "flow/states/BaseStageState.h"

class StageRaidBattle;
class StageRaidFactory;
class UIRaidResultPopup;

class StageStateRaid final : public BaseStageStateBattleField {
public:
    static constexpr std::string_view kManaTimerKey = "RaidMP";

    StageStateRaid() : BaseStageStateBattleField(eGameState::Raid) {}

    void OnStart() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnClear() override;
    void OnEnterComplete() override;

    BaseStageBattle* BaseBattle() const override;
    BaseStageFactory* BaseFactory() const override;
    // Only while the run is undecided: a give-up just before the next wave must not call up its monster.
    void StartBattle() override;
    void EndBattle(BaseUnit* unit) override;

    void NextProcess();
    void OnNextWave();
    void OnRaidSuccess();
    void OnRaidFail();
    void OnNextCallback(UIRaidResultPopup* popup);
    void OnRetryCallback(UIRaidResultPopup* popup);
    void OnExitCallback(UIRaidResultPopup* popup);

    Ref<StageRaidBattle> Battle;
    Ref<StageRaidFactory> Factory;

private:
    void Bind(Binder& bind) override;
    void StartManaTimer();
    void OnManaTick();
    void OnGiveUp();
    UIRaidResultPopup* OpenResult();
};
