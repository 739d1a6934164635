// The very first tutorial: the player taps the first monster until it falls. It leads straight into the factory
// purchase, and the two are saved as one.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateClicker final : public BaseTutorialState {
public:
    void OnPlay() override;
    void OnComplete() override;
};
