// A page that unlocks a content of the game with its celebration, lets the player watch it with the lock screen
// down, and goes on when the celebration closes. Each tutorial that uses one says what going on means.
#pragma once

#include "flow/unlock/IContentUnlock.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePageUnlock : public BaseTutorialStatePage {
public:
    explicit TutorialStatePageUnlock(eContentUnlock content) : content(content) {}

    void OnPlay() override;
    void OnEvent(EventMessage& message) override;

protected:
    /// What follows the celebration; by default the lock screen returns and the row shows.
    virtual void OnUnlockClose();

private:
    eContentUnlock content;
};
