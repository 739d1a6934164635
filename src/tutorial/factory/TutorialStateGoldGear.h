// The gold-gear tutorial, when the second line is bought: one gold gear is given and shown, the gear token opens on
// the world screen, and the gear popup is walked through. Its end closes whatever popup it left open.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateGoldGear final : public BaseTutorialState {
public:
    static constexpr int kPausePage = 1;
    static constexpr int kGiftPage = 3;
    static constexpr int kUnlockPage = 4;
    static constexpr int kTokenPage = 5;
    static constexpr int kBoostsPage = 6;
    static constexpr int kOwnedPage = 7;
    /// The gift: the gear of this rate and index in the gear table.
    static constexpr int kGiftRate = 2;
    static constexpr int kGiftIndex = 4;

    void OnPlay() override;
    void OnComplete() override;
};
