/*
 * Passes gaze settings on to each of the man's eyes and ties his hammer animation to the slime.
 * The eyes' loops read target and strengths afresh every frame, so these can be set before or
 * after StartTrace.
 */
#include "tutorial/prologue/actors/SlimeManActor.h"

#include "engine/scene/Binder.h"
#include "tutorial/prologue/actors/EyeTrack.h"

REGISTER_COMPONENT(SlimeManActor);

void SlimeManActor::Bind(Binder& bind) {
    BasePrologueActor::Bind(bind);
    bind.Field("eyes", eyes);
    bind.Field("slimeActor", slimeActor);
    bind.Field("woodTransform", woodTransform);
    bind.Action("PlayHammer", &SlimeManActor::PlayHammer);
}

void SlimeManActor::SetTrace(eTraceType type) {
    // Stays null for None, which leaves the eyes resting in their last pose.
    Node* target = nullptr;
    if (type == eTraceType::Slime) target = slimeActor->GetNode();
    if (type == eTraceType::Wood) target = woodTransform.Get();
    for (const Ref<EyeTrack>& eye : eyes) eye->SetTrace(target);
}

void SlimeManActor::StartTrace() {
    for (const Ref<EyeTrack>& eye : eyes) eye->StartTrace();
}

void SlimeManActor::SetFocusStrength(float strength) {
    for (const Ref<EyeTrack>& eye : eyes) eye->focusStrength = strength;
}

void SlimeManActor::SetFollowStrength(float strength) {
    for (const Ref<EyeTrack>& eye : eyes) eye->followStrength = strength;
}

// Starts the slime from the animation event, so the two stay in step at any story speed.
void SlimeManActor::PlayHammer() {
    slimeActor->ReadyAction();
}
