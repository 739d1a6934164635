// Taught at the first visit to the world map: the map's skill place unlocks with its celebration, and the player is
// shown the places of the modes. Its end closes whatever popup it left open.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateWorldMap final : public BaseTutorialState {
public:
    static constexpr int kPausePage = 1;
    static constexpr int kUnlockPage = 2;

    void OnPlay() override;
    void OnComplete() override;
};
