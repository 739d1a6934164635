// The tapping page: the hole lies over the battlefield, the finger counts the taps a kill should take, and the page
// ends when the monster falls, however many taps it took.
#pragma once

#include "engine/scene/Ref.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class BaseUnit;

class TutorialStateClciker_02 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
    void OnEvent(EventMessage& message) override;

    int curCount = 0;
    int maxCount = 0;

private:
    void OnStop() override;
    Routine CorWaitDeath();
    void OnMonsterDead(BaseUnit* unit);
    // Units are pooled: the same object may already fight as the next monster.
    bool IsMonsterGone() const;
    void ShowCount() const;

    Ref<BaseUnit> monster;
};
