// The world's tab screen. It sends the fairy, runs the boosters she brings, and pays her gold and the gold pocket's.
#pragma once

#include "data/state/booster/BoosterData.h"
#include "ui/screens/main/UIBaseState.h"

class Infinite;
class UIFairy;

class UIStateWorld final : public UIBaseState {
public:
    UIStateWorld();

    void OnStart() override;
    void OnEnter() override;
    void OnEvent(EventMessage& message) override;
    // Stops the boosters' countdowns. Their records keep the time, so that they can be resumed.
    void OnClear() override;

private:
    void Bind(Binder& bind) override;
    // With any booster that is not running.
    void OnApperFairy();
    void OnApperFairy(eFairyBoosterType boosterType, eFairyRewardType rewardType);

    Ref<UIFairy> Fairy;
};
