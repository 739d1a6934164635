// The support robot. Nothing can hurt it; it punches the monster for as long as its skill lasts, and leaves.
#pragma once

#include "battle/allies/BaseAlly.h"
#include "data/state/unit/UnitData.h"

class UnitRoboking final : public BaseAlly {
public:
    using BaseUnit::OnEnter;

    ::UnitData* UnitData() const override { return RobokingData.get(); }
    bool CanHit() const override { return false; }

    // Takes a RobokingData, whose life time runs from the moment the robot appears.
    void OnEnter(std::shared_ptr<::UnitData> unitData) override;

private:
    void InitializeAnimation() override;
    void OnAnimationEnter() override;
    void OnApperEnter() override { Run(RobokingEnd()); }
    void OnAttackUpdate() override { NextStateAfterAnimation(); }
    void CallAttackEvent() override;
    void OnDieEnter() override { PlayDeathEffect(); }
    void OnDieUpdate() override { SetState(UnitStateID::Dead); }
    void OnDeadEnter() override;
    Routine RobokingEnd();

    std::shared_ptr<::RobokingData> RobokingData;
};
