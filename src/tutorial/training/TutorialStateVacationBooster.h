// Grants the gold and production boosters with a word on what they do. No screen starts it; the console does.
#pragma once

#include "tutorial/state/BaseTutorialState.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStateVacationBooster final : public BaseTutorialState {
public:
    static constexpr int kBoosterPage = 2;

    void OnPlay() override;
};

// Adds both boosters, tells the lines and the booster widget, and celebrates them; no hole, no talk.
class TutorialStatePageVacation_02 final : public BaseTutorialStatePage {
public:
    void OnPlay() override { Run(CorBooster()); }

private:
    Routine CorBooster();
};
