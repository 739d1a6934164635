#include "engine/skeleton/BoneFollower.h"

#include "engine/base/Diagnostics.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Bind(Binder& bind) {
    boneName = GetNode()->Name();
    bind.Value("bone", boneName);
    skeleton = GetNode()->Parent()->GetComponent<Skeleton>();
    if (!skeleton) bind.Fail("a BoneFollower's parent must be a Skeleton");
}

void BoneFollower::LateUpdate() {
    const bool isInSight = Looks::IsInSight(*GetNode());
    if (Looks::AreDrawn() && isInSight) return Follow();
    if (std::exchange(isFollowOwed, true)) return;
    // Until the looks are settled, or its node comes into sight, its steps would do nothing: it rests out of the
    // frame's walk till then.
    Rest(FramePhase::LateUpdate);
    auto settle = [this, life = GetLifeline()] {
        if (!life.IsAlive()) return;
        Rouse(FramePhase::LateUpdate);
        if (std::exchange(isFollowOwed, false)) Follow();
    };
    // Below a node left undrawn (a factory line scrolled away), drawn frames leave it waiting as well.
    if (!isInSight) return Looks::OweInSight(*GetNode(), GetLifeline(), std::move(settle));
    // A label carried moves with it, and the check of the labels on screen must find it where a frame would show it;
    // what carries none is only seen.
    if (GetNode()->GetComponentInChildren<Text>()) return Looks::Owe(std::move(settle));
    Looks::OweSight(std::move(settle));
}

void BoneFollower::Follow() {
    if (!skeleton || !skeleton->Data()) return;
    if (std::exchange(foundIn, skeleton->Data()) != skeleton->Data()) bone = skeleton->FindBone(boneName);
    if (!bone) return Diagnostics::ReportMissing("bone", boneName + " of " + skeleton->Data()->name);
    GetNode()->SetLocalPosition(skeleton->BonePosition(*bone));
}
