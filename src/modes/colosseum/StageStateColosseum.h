// The colosseum's place in the world, where a match is fought. Its clear step also counts the time away and empties
// the battle's pools: every place is cleared at every restart of the game, so both happen whichever place comes next.
#pragma once

#include "flow/states/BaseStageState.h"

class StageStateColosseum final : public BaseStageState {
public:
    StageStateColosseum() : BaseStageState(eGameState::Colosseum) {}

    void OnEnter() override;
    void OnLeave() override;
    void OnClear() override;

    // The parent of a match's effects.
    Ref<Node> BattleField;

private:
    void Bind(Binder& bind) override;
};
