// Taught when the colosseum lobby opens for a player without a nickname: the lobby is introduced and the player is led
// to the nickname, and the tutorial goes on when the nickname popup closes, named or not.
#pragma once

#include "tutorial/state/BaseTutorialState.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStateColosseum final : public BaseTutorialState {
public:
    static constexpr int kNicknamePage = 3;

    void OnPlay() override;
    /// On the nickname page only that page hears the bus: a tap on its talk box or a second focus report must not
    /// move past the popup the player is typing in. Only the lobby's close of that popup advances.
    void OnEvent(EventMessage& message) override;
};

// Points at the nickname button; once its tap has opened the nickname popup, everything of the tutorial steps aside
// for the player to type.
class TutorialStateColosseum_03 final : public BaseTutorialStatePage {
public:
    void OnEvent(EventMessage& message) override;
    void OnClose() override;

    /// Set while the page closes the tutorial itself (its target gone), so that this close is not taken for a stray
    /// message and swallowed.
    bool IsClosing() const { return isClosing; }

private:
    bool isClosing = false;
};
