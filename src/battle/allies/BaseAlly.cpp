/*
 * Gives summoned units their Appear state, an attack loop that renews itself through state
 * completions, and a link from the attack clip's events to CallAttackEvent.
 */
#include "battle/allies/BaseAlly.h"

#include "engine/skeleton/AnimationTrack.h"

void BaseAlly::MakeFSM() {
    BaseUnit::MakeFSM();
    FSM().AddFSMState(UnitStateID::Appear, {[this] { OnApperEnter(); }, [this] { OnApperUpdate(); }, {}});
    // An ally leaves with its attack loop still hanging on its states.
    FSM().ResetFSMState();
}

void BaseAlly::StartAttackLoop(float interval) {
    if (IsDead()) return;
    SetState(UnitStateID::Idle);
    SetState(UnitStateID::Attack, interval);
    // The loop goes on by calling itself when this Idle completes, and the death check above ends
    // it.
    AddState(UnitStateID::Idle)->OnComplete([this, interval](AIController&) { StartAttackLoop(interval); });
}

void BaseAlly::OnAttackEnter() {
    TrackEntry* entry = GetCurrentAnimationEntry();
    if (!entry) return;
    // Handlers still on the entry would otherwise make one event strike more than once.
    entry->Event.Clear();
    entry->Event.Add([this](const ClipEvent&) { CallAttackEvent(); });
}

void BaseAlly::PlayClip(const Clip* clip) {
    if (IsLockStateAnimation()) return;
    TrackEntry* entry = clip ? SetAnimation(clip, clip == MoveAnimation) : SetIdleAnimation(true);
    if (entry) entry->SetTimeScale(AnimationTimeScale);
}
