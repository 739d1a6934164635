// The bases of the stage layer: a place in the world that the camera flies to, and such a place with a battle.
#pragma once

#include "flow/states/BaseGameState.h"

class BaseStageBattle;
class BaseStageFactory;
class BaseUnit;

class BaseStageState : public BaseGameState {
public:
    eStateLayer Layer() const final { return eStateLayer::Stage; }

    // Sends the camera to this node.
    void OnEnter() override;
    // When the camera has arrived; never, if another state is entered first.
    virtual void OnEnterComplete() {}

protected:
    using BaseGameState::BaseGameState;
};

class BaseStageStateBattleField : public BaseStageState {
public:
    virtual BaseStageBattle* BaseBattle() const = 0;
    virtual BaseStageFactory* BaseFactory() const = 0;

    virtual void StartBattle();
    virtual void EndBattle(BaseUnit*) {}

protected:
    using BaseStageState::BaseStageState;
};
