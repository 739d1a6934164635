// The item-promotion tutorial, when the item information first opens on an item whose coins pay its promotion: the
// promote button is lit a moment, then pointed at, and the promotion itself is shown.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateItemPromotion final : public BaseTutorialState {
public:
    static constexpr int kLightPage = 2;

    void OnPlay() override;
};
