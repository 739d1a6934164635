#include "factory/line/FactoryLineZoneExit.h"

#include "battle/units/UnitCharacter.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FactoryLineZoneExit);

namespace {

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
    curTime = Time::Now();
    Unit->SetTargetPosition(OffsetEnd->Position());
    Unit->SetState(UnitStateID::Move);
    Unit->SetIdleAnimation(true);
    Unit->SetMoveTarget(TrapBoard, true);
}

void FactoryLineZoneExit::OnBehaviorUpdate() {
    if (!Unit) {
        NextState();
    } else if (TrapStete == eTrapStete::None) {
        const float progress = LegProgress(kRiseShare);
        const float height = Clamp01(kOvershoot * progress * (2 - progress));
        PlaceBoard(height);
        if (height < 1) return;
        TrapStete = eTrapStete::Top;
        curTime = Time::Now();
        Unit->SetMoveTarget(nullptr, false);
    } else if (TrapStete == eTrapStete::Top) {
        const float progress = LegProgress(kFallShare);
        const float depth = Clamp01(kOvershoot * progress * progress);
        PlaceBoard(1 - depth);
        if (depth < 1) return;
        TrapStete = eTrapStete::Bottom;
        NextState();
    }
}

// Clamped: when the line speeds up in mid-lift the progress leaps, and past 1 the rising curve would sink again.
float FactoryLineZoneExit::LegProgress(float share) const {
    return Clamp01(static_cast<float>(Time::Now() - curTime) / (Duration * share));
}

void FactoryLineZoneExit::PlaceBoard(float height) {
    TrapBoard->SetLocalPosition(Lerp(OffsetTrapBottom->LocalPosition(), OffsetTrapTop->LocalPosition(), height));
    TrapPillar->SetHeight(Lerp(TrapBottomHeight, TrapTopHeight, height));
}
