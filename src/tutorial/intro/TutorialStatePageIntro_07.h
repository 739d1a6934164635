// The turbo page: the hole lies over the first line, the finger counts the taps that fill its turbo, and the page
// ends when the turbo starts.
#pragma once

#include "tutorial/state/BaseTutorialStatePage.h"

class TutorialStatePageIntro_07 final : public BaseTutorialStatePage {
public:
    void OnPlay() override;
    void OnEvent(EventMessage& message) override;

    int curCount = 0;
    int maxCount = 0;

private:
    void ShowCount() const;
};
