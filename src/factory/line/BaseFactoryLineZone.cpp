/*
 * Gives a station its two states, Idle and Behavior, with empty hooks that derived zones fill in,
 * and plays its machine's clips. The line sets Unit and IsEnter from outside and reads them
 * through IsEnterComplete to learn when a ride is over. Clearing empties the state machine, which
 * is what lets the next OnEnter start it again.
 */
#include "factory/line/BaseFactoryLineZone.h"

#include "battle/units/UnitCharacter.h"
#include "data/state/factory/MachineData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(FactoryLineZoneEnter);

void BaseFactoryLineZone::Bind(Binder& bind) {
    bind.Field("Offset", Offset);
    bind.Optional("Machine", SkeletonAnimation);
}

void BaseFactoryLineZone::OnEnter(std::shared_ptr<::MachineData> machine) {
    MachineData = std::move(machine);
    // An empty state machine means a new or cleared zone. Starting a running one again would throw
    // it back to Idle in the middle of its work.
    if (FSM().GetStatesCount() == 0) OnEnter();
    OnRenewal();
}

void BaseFactoryLineZone::OnEnter() {
    MakeFSM();
    FSM().Start(FactoryLineZoneStateID::Idle);
}

void BaseFactoryLineZone::MakeFSM() {
    FSM().ClearFSMState();
    FSM().AddFSMState(FactoryLineZoneStateID::Idle, {.enter = [this] { OnIdleEnter(); }});
    FSM().AddFSMState(FactoryLineZoneStateID::Behavior,
                      {.enter = [this] { OnBehaviorEnter(); }, .update = [this] { OnBehaviorUpdate(); }});
}

void BaseFactoryLineZone::OnRenewal() {
    if (MachineData && SkeletonAnimation) SkeletonAnimation->SetSkin(MachineData->machineSkinName);
}

void BaseFactoryLineZone::OnClear() {
    FSM().ClearFSMState();
    MachineData = nullptr;
    Unit = nullptr;
    IsEnter = false;
    // A stroke that was cut short must not finish in the zone's next life.
    SetAnimation("idle", true);
}

// Asked of every zone in every frame of a ride: the flag goes first, so that an arrived hero's life is not looked at.
bool BaseFactoryLineZone::IsEnterComplete() const {
    // A zone without a hero counts as complete, so empty stations do not hold up a ride.
    return IsEnter || !Unit;
}

TrackEntry* BaseFactoryLineZone::SetAnimation(std::string_view name, bool loop, float seconds) {
    return Retime(SkeletonAnimation ? SkeletonAnimation->SetAnimation(name, loop) : nullptr, seconds);
}

TrackEntry* BaseFactoryLineZone::AddAnimation(std::string_view name, bool loop, float delay, float seconds) {
    return Retime(SkeletonAnimation ? SkeletonAnimation->AddAnimation(name, loop, delay) : nullptr, seconds);
}

TrackEntry* BaseFactoryLineZone::GetCurrentAnimationEntry() const {
    return SkeletonAnimation ? SkeletonAnimation->Current() : nullptr;
}

float BaseFactoryLineZone::GetCurrentAnimationDuration() const {
    const Clip* clip = SkeletonAnimation ? SkeletonAnimation->PlayingClip() : nullptr;
    // A clip of 1 second at a time scale of 0.5 lasts 2 seconds.
    return clip ? clip->length / SkeletonAnimation->PlayingTimeScale() : 0;
}

TrackEntry* BaseFactoryLineZone::Retime(TrackEntry* entry, float seconds) {
    // For a clip of 1 second and a wish of 4, the scale is 1 / (1 * 4) = 0.25, so it plays for 4
    // seconds. With 0 seconds the entry keeps its own speed, and a null entry passes through.
    if (entry && seconds > 0) entry->SetTimeScale(1 / (entry->AnimationEnd() * seconds));
    return entry;
}

void FactoryLineZoneEnter::Bind(Binder& bind) {
    BaseFactoryLineZone::Bind(bind);
    bind.Field("OffsetEnter", OffsetEnter);
}

void FactoryLineZoneEnter::OnAnimationEnter() {
    if (!Unit) return;
    const bool isIdle = CurrentStateID() == FactoryLineZoneStateID::Idle;
    // Idle loops, while the action plays once for each drop.
    SetAnimation(isIdle ? "idle" : "action", isIdle);
}
