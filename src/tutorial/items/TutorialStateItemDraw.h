// The item-draw tutorial, at the first visits to the shop: the normal box opens for free, and its result is shown.
// While its draw page waits for the draw, every message goes to that page alone, so that a stray tap neither closes
// nor advances it.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateItemDraw final : public BaseTutorialState {
public:
    static constexpr int kDrawPage = 2;

    /// True once the draw page has been left in this run of the game; the shop's normal box offers its free draw
    /// until then. It is never saved, and lives with the engine, so that a relaunch starts it false as a new
    /// process does.
    static bool& isCompletePage2();
    /// Leaving the shop while the draw page waits gives the tutorial up: it would otherwise hold saving and the
    /// other tutorials for as long as the player is elsewhere. The next visit starts it anew.
    static void OnLeaveShop();

    void OnPlay() override;
    void OnEvent(EventMessage& message) override;
    void OnComplete() override;

private:
    bool IsOnDrawPage() const;
};
