// The skill tutorial's own pages: the free draw (2), the way back to battle (8), the skill bar's unlock on the battle
// screen (9), and the hole over that bar's first slot (11).
#pragma once

#include "tutorial/state/TutorialStatePageUnlock.h"

class TutorialStateSkill;

class TutorialStatePageSkill_02 final : public BaseTutorialStatePage {
public:
    explicit TutorialStatePageSkill_02(TutorialStateSkill& state) : state(state) {}

    void OnPlay() override;
    void OnEvent(EventMessage& message) override;

protected:
    void OnStop() override;

private:
    TutorialStateSkill& state;
    bool isDrawn = false;
};

// The skill screen hides the tab bar; this page shows it while its hole frames battle's tab.
class TutorialStatePageSkill_08 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;

protected:
    void OnStop() override;
};

class TutorialStatePageSkill_09 final : public TutorialStatePageUnlock {
public:
    TutorialStatePageSkill_09() : TutorialStatePageUnlock(eContentUnlock::UIStageSkill) {}

    void OnPlay() override;
};

class TutorialStatePageSkill_11 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
};
