// The places that hold nothing but their screen.
#pragma once

#include "flow/states/BaseStageState.h"

// On arrival it tries its tutorial first, and runs the tab's unlocks only if no tutorial is active
// and no popup is open.
class StageStateWorldMap final : public BaseStageState {
public:
    StageStateWorldMap() : BaseStageState(eGameState::WorldMap) {}

    void OnEnter() override;
    void OnEnterComplete() override;
};

// Its notices are renewed at game start, not on entry. It teaches only while no skill has been
// collected.
class StageStateSkill final : public BaseStageState {
public:
    StageStateSkill() : BaseStageState(eGameState::Skill) {}

    void OnStart() override;
    void OnEnter() override;
    void OnEnterComplete() override;
};

class StageStateTraining final : public BaseStageState {
public:
    StageStateTraining() : BaseStageState(eGameState::Training) {}

    void OnEnterComplete() override;
};

// Leaving also informs the item draw tutorial.
class StageStateShop final : public BaseStageState {
public:
    StageStateShop() : BaseStageState(eGameState::Shop) {}

    void OnEnter() override;
    void OnEnterComplete() override;
    void OnLeave() override;
};
