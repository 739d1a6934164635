// The factory of a boss challenge: the bought lines at their usual places, gaps left where a line is not bought, and
// every button covered, since lines are not run from here.
#pragma once

#include "factory/BaseStageFactory.h"

class StageBossChallengeFactory final : public BaseStageFactory {
public:
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
};
