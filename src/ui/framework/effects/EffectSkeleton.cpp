/*
 * Plays one skeleton clip without looping and ends the effect after the clip's length.
 */
#include "ui/framework/effects/EffectSkeleton.h"

#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(EffectSkeleton);

void EffectSkeleton::Play(Method::FunctionVoid onEnd) {
    BaseEffect::Play(std::move(onEnd));
    const TrackEntry* attack = skeletonAnimation->SetAnimation(keyAttack, false);
    // With no entry for the clip the wait is 0 seconds, so the effect still ends.
    EndAfter(Seconds(attack ? attack->AnimationEnd() : 0));
}

void EffectSkeleton::End() {
    skeletonAnimation->ClearTrack();
    BaseEffect::End();
}

void EffectSkeleton::Bind(Binder& bind) {
    BaseEffect::Bind(bind);
    bind.Value("keyAttack", keyAttack);
}

void EffectSkeleton::Awake() {
    skeletonAnimation = GetNode()->GetComponentInChildren<Skeleton>();
}
