// The colosseum's place and screen. TODO(modes): the scene has neither yet; the battle only asks for them.
#pragma once

#include "flow/states/BaseStageState.h"
#include "ui/screens/stage/UIBaseStageState.h"

class StageStateColosseum : public BaseStageState {
public:
    // The parent of a match's effects.
    Ref<Node> BattleField;
};

class UIStageStateColosseum : public UIBaseStageState {
public:
    // A fight is running.
    bool bBattle = false;
};
