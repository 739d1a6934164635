// The line-management tutorial, on the world screen once the item-draw tutorial is done: the management button opens
// with its celebration, the player opens the swordsman line's management and is shown where its items are worn.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateFactoryManagement final : public BaseTutorialState {
public:
    static constexpr int kUnlockPage = 2;

    void OnPlay() override;
    void OnComplete() override;
};
