// The merge tutorial: two stones made from pieces, merged by a drag, the discovery looked at, the new stone dragged
// onto the section and spent on an item. While a drag is asked for, only that stone and its target take part.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateMerge final : public BaseTutorialState {
public:
    void OnEnter() override;
    void OnPlay() override;
    void OnClose() override;
    void OnComplete() override;
};
