// Pages 2 and 3: the hole lies over the piece button, and its tap makes a stone on the page's own cell, so that the
// two stones stand side by side. The second takes the first one's key: a trained stone making picks at random, and
// two unequal stones would swap instead of merging.
#pragma once

#include "engine/base/Math.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePageMergePiece final : public BaseTutorialStatePage {
public:
    TutorialStatePageMergePiece(Vec2Int cell, bool isMatchingFirst) : cell(cell), isMatchingFirst(isMatchingFirst) {}

    void OnPlay() override;
    void OnEvent(EventMessage& message) override;

private:
    Vec2Int cell;
    bool isMatchingFirst;
};
