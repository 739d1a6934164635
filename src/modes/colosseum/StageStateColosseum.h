// The colosseum's place in the world, where a match is fought, and its screen. The place's clear step also counts the
// time away and empties the battle's pools: every place is cleared at every restart of the game, so both happen
// whichever place comes next. TODO(modes): the screen is still to come; the battle only asks for it.
#pragma once

#include "flow/states/BaseStageState.h"
#include "ui/screens/stage/UIBaseStageState.h"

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

class UIStageStateColosseum : public UIBaseStageState {
public:
    // A fight is running.
    bool bBattle = false;
};
