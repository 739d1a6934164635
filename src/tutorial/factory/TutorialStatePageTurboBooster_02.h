// Unlocks the booster widget; once its celebration closes the tutorial goes on, and the booster the unlock may have
// set going stops, so that the first one the player uses is their own.
#pragma once

#include "tutorial/state/TutorialStatePageUnlock.h"

class TutorialStatePageTurboBooster_02 final : public TutorialStatePageUnlock {
public:
    TutorialStatePageTurboBooster_02() : TutorialStatePageUnlock(eContentUnlock::UIBooster) {}

private:
    void OnUnlockClose() override;
};
