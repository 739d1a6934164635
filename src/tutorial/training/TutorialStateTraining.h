// Taught at the first visit to the training tab: the vacation widget unlocks, a medal flies in, and the player is led
// to the first training card, through its confirmation, to the training gained.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateTraining final : public BaseTutorialState {
public:
    static constexpr int kRebirthPage = 3;
    static constexpr int kFirstCardPage = 5;
    static constexpr int kAlertPage = 6;
    static constexpr int kGainPage = 7;

    void OnPlay() override;
};
