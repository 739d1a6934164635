// The pages of the training tutorial that act on the training tab: the vacation widget's unlock with a medal to spend,
// the first card, the confirmation of its purchase and the popup of the training gained.
#pragma once

#include "tutorial/state/TutorialStatePageUnlock.h"

// Unlocks the vacation widget; once its celebration closes, one medal flies from the middle of the screen to the
// medal counter and is the player's when it lands.
class TutorialStatePageTraining_03 final : public TutorialStatePageUnlock {
public:
    TutorialStatePageTraining_03() : TutorialStatePageUnlock(eContentUnlock::UIRebirth) {}

protected:
    void OnUnlockClose() override;

private:
    Routine CorMedal();
};

// Points at the first training card; without the training tab, its frame or a card there is nothing to point at,
// and the tutorial gives up till the next visit.
class TutorialStatePageTraining_05 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
};

// Points at the Yes of the purchase's confirmation once it has opened; with no confirmation open the page waits.
class TutorialStatePageTraining_06 final : public BaseTutorialStatePage {
public:
    void OnPlay() override { Run(CorFocus()); }

private:
    Routine CorFocus();
};

// Lets the player look at the training gained, with the lock screen down, and goes on when its popup closes.
class TutorialStatePageTraining_07 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
    void OnEvent(EventMessage& message) override;
};
