// The boss challenge's place and screen. TODO(modes): the scene has neither yet; the battle only asks for them.
#pragma once

#include "flow/states/BaseStageState.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

class Infinite;

class StageStateBossChallenge : public BaseStageStateBattleField {};

class UIStageStateBossChallenge : public UIBaseStageStateBattleField {
public:
    // Shows damage dealt to the boss.
    virtual void OnDamage(const Infinite& damage) = 0;
};
