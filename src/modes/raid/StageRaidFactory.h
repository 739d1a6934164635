// The raid's factory: the bought lines in their usual rows, working on their own. A cover keeps the player's hands
// off them, since nothing is bought or levelled during a raid.
#pragma once

#include "factory/BaseStageFactory.h"

class StageRaidFactory final : public BaseStageFactory {
public:
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
};
