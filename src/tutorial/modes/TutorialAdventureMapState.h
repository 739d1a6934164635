// Taught when the adventure map first opens from the world map: the farthest milestone of the first world is pointed
// out, and what the milestones pay is told.
#pragma once

#include "tutorial/state/BaseTutorialState.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialAdventureMapState final : public BaseTutorialState {
public:
    static constexpr int kMilestonePage = 2;

    void OnPlay() override;
};

// A hole without a finger over the first world's farthest milestone, whose own tap it leaves alone, and the row's
// talk a second later. Without the map, its page or a milestone the tutorial gives up till the map opens again.
class TutorialStatePageAdventureMap_02 final : public BaseTutorialStatePage {
public:
    void OnPlay() override { Run(CorFocus()); }

private:
    Routine CorFocus();
};
