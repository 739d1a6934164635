// The end of a line: a lift that takes the finished hero up and comes back empty.
#pragma once

#include "factory/line/BaseFactoryLineZone.h"

// XML: Board and its Pillar; the board's siblings OffsetTrapTop and OffsetTrapBottom, with the pillar's topHeight and
// bottomHeight there; and OffsetEnd, to which the lifted hero walks.
class FactoryLineZoneExit final : public BaseFactoryLineZone {
public:
    void OnClear() override;
    void SetProductSecond(float seconds) override { Duration = seconds; }

private:
    // The end that the board has last reached in this lift.
    enum class eTrapStete { None = 0, Top = 1, Bottom = 2 };

    void Bind(Binder& bind) override;
    void OnBehaviorEnter() override;
    void OnBehaviorUpdate() override;
    // Moves on along the way up or down, which takes that share of the duration, and answers how far it is.
    float AdvanceLeg(float share);
    // From 0 at the bottom to 1 at the top.
    void PlaceBoard(float height);

    Ref<Node> OffsetEnd, TrapBoard, TrapPillar, OffsetTrapTop, OffsetTrapBottom;
    float TrapTopHeight = 0;
    float TrapBottomHeight = 0;
    eTrapStete TrapStete = eTrapStete::Bottom;
    float Duration = 1;
    float legProgress = 0;
};
