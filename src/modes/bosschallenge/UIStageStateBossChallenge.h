// The screen over a boss challenge: the boss's chests, its clock and the run's own mana.
// TODO(modes): the screen itself is still to come; the boss's damage handler only asks for it.
#pragma once

#include "ui/screens/stage/UIBaseStageStateBattleField.h"

class Infinite;

class UIStageStateBossChallenge : public UIBaseStageStateBattleField {
public:
    // Shows damage dealt to the boss.
    virtual void OnDamage(const Infinite& damage) = 0;
};
