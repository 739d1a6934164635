// The factory purchase: the player buys the first line, follows its first hero into a fight it cannot win, fills
// the line's turbo by tapping, and is shown the line's upgrade button. Its end starts the goals.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateFactoryPurchase final : public BaseTutorialState {
public:
    void OnPlay() override;
    void OnComplete() override;
};
