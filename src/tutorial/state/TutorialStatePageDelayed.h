// A page whose row shows half a second late, so that what the row before set off has settled on screen first.
#pragma once

#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePageDelayed final : public BaseTutorialStatePage {
public:
    void OnPlay() override { Run(CorShow()); }

private:
    Routine CorShow();
};
