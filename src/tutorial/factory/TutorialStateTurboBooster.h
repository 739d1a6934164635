// Taught when the third line is bought: the booster widget unlocks, and the player is shown where it waits.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateTurboBooster final : public BaseTutorialState {
public:
    void OnPlay() override;
};
