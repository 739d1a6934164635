/*
 * Runs one lift ride for each hero that reaches the end of the line. OnBehaviorEnter sends the
 * hero walking and ties him to the board, then OnBehaviorUpdate raises the board, lets him go at
 * the top and lowers it empty before it passes the turn on. TrapStete tells which way is under
 * way, and legProgress how much of it is done.
 */
#include "factory/line/FactoryLineZoneExit.h"

#include "battle/units/UnitCharacter.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FactoryLineZoneExit);

namespace {

// The two shares add up to 0.99, so a ride fits within the duration: of 3 seconds, the rise may
// take 1.98 and the fall 0.99.
constexpr float kRiseShare = 0.66f;
constexpr float kFallShare = 0.33f;
// The eases aim a little past the end, so that the board gets there before its time is up.
constexpr float kOvershoot = 1.01f;

}  // namespace

void FactoryLineZoneExit::Bind(Binder& bind) {
    BaseFactoryLineZone::Bind(bind);
    bind.Field("OffsetEnd", OffsetEnd);
    bind.Field("Board", TrapBoard);
    bind.Field("Pillar", TrapPillar);
    bind.Field("OffsetTrapTop", OffsetTrapTop);
    bind.Field("OffsetTrapBottom", OffsetTrapBottom);
    bind.Value("topHeight", TrapTopHeight);
    bind.Value("bottomHeight", TrapBottomHeight);
}

void FactoryLineZoneExit::OnClear() {
    BaseFactoryLineZone::OnClear();
    PlaceBoard(0);
}

void FactoryLineZoneExit::OnBehaviorEnter() {
    if (!Unit) return;
    TrapStete = eTrapStete::None;
    legProgress = 0;
    Unit->SetTargetPosition(OffsetEnd->Position());
    Unit->SetState(UnitStateID::Move);
    Unit->SetIdleAnimation(true);
    Unit->SetMoveTarget(TrapBoard, true);
}

void FactoryLineZoneExit::OnBehaviorUpdate() {
    // An empty zone has no ride to wait for and passes its turn on at the first update.
    if (!Unit) {
        NextState();
    } else if (TrapStete == eTrapStete::None) {
        const float progress = AdvanceLeg(kRiseShare);
        // Fast at first, then slowing. With the overshoot the height reaches 1 at a progress of
        // about 0.9, which ends the rise early.
        const float height = Clamp01(kOvershoot * progress * (2 - progress));
        PlaceBoard(height);
        if (height < 1) return;
        TrapStete = eTrapStete::Top;
        // The fall counts its own progress from 0.
        legProgress = 0;
        Unit->SetMoveTarget(nullptr, false);
    } else if (TrapStete == eTrapStete::Top) {
        const float progress = AdvanceLeg(kFallShare);
        const float depth = Clamp01(kOvershoot * progress * progress);
        PlaceBoard(1 - depth);
        if (depth < 1) return;
        TrapStete = eTrapStete::Bottom;
        NextState();
    }
}

// Summed frame by frame, since a tap changes the duration in mid-lift: the board must neither leap nor miss its end.
float FactoryLineZoneExit::AdvanceLeg(float share) {
    return legProgress = Clamp01(legProgress + Time::DeltaTime() / (Duration * share));
}

void FactoryLineZoneExit::PlaceBoard(float height) {
    // Board and pillar take the same height, so they move together.
    TrapBoard->SetLocalPosition(Lerp(OffsetTrapBottom->LocalPosition(), OffsetTrapTop->LocalPosition(), height));
    TrapPillar->SetHeight(Lerp(TrapBottomHeight, TrapTopHeight, height));
}
