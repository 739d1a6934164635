// The draw page: the hole points at the normal box's free button; once the player has tapped it, the overlays and
// the lock screen step aside while the box opens on the real screen, and the tutorial goes on when the result closes.
#pragma once

#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePageItemDraw_02 final : public BaseTutorialStatePage {
public:
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;
    /// Goes to the state past its filter, which hands every message to this page alone and would swallow the close
    /// of a page whose button is missing, leaving the tutorial hanging behind the lock screen.
    void OnClose() override;
};
