// The merge tutorial's two popup pages: the discovery of the new stone (page 8), which goes on when it closes, and
// the section's upgrade (page 10), which cannot be closed and goes on once the upgrade is paid.
#pragma once

#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePageMerge_08 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
    void OnLeave() override;
};

class TutorialStatePageMerge_10 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;
};
