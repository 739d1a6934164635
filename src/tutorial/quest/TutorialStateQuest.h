// The quest tutorial, when the player reaches the quest button's level: the button unlocks with its celebration,
// the player is shown it and opens the quests. Its end closes whatever popup it left open.
#pragma once

#include "tutorial/state/BaseTutorialState.h"

class TutorialStateQuest final : public BaseTutorialState {
public:
    static constexpr int kPausePage = 1;
    static constexpr int kUnlockPage = 2;

    void OnPlay() override;
    void OnComplete() override;
};
