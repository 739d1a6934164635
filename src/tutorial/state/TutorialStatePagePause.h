// The first page of a tutorial that starts over a busy screen: the lock screen comes down, half a second passes
// for what was moving to settle, and the tutorial goes on. The row's focus and text are not shown.
#pragma once

#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePagePause final : public BaseTutorialStatePage {
public:
    void OnPlay() override;

private:
    Routine CorPause();
};
