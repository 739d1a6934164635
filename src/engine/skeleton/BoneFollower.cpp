#include "engine/skeleton/BoneFollower.h"

#include "engine/base/Diagnostics.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/skeleton/Skeleton.h"

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Bind(Binder& bind) {
    boneName = GetNode()->Name();
    bind.Value("bone", boneName);
    skeleton = GetNode()->Parent()->GetComponent<Skeleton>();
    if (!skeleton) bind.Fail("a BoneFollower's parent must be a Skeleton");
}

void BoneFollower::LateUpdate() {
    if (Looks::AreDrawn()) return Follow();
    if (std::exchange(isFollowOwed, true)) return;
    // Until the looks are settled its steps would do nothing: it rests out of the frame's walk till then.
    Rest(FramePhase::LateUpdate);
    Looks::Owe([this, life = GetLifeline()] {
        if (!life.IsAlive()) return;
        Rouse(FramePhase::LateUpdate);
        if (std::exchange(isFollowOwed, false)) Follow();
    });
}

void BoneFollower::Follow() {
    if (!skeleton || !skeleton->Data()) return;
    if (std::exchange(foundIn, skeleton->Data()) != skeleton->Data()) bone = skeleton->FindBone(boneName);
    if (!bone) return Diagnostics::ReportMissing("bone", boneName + " of " + skeleton->Data()->name);
    GetNode()->SetLocalPosition(skeleton->BonePosition(*bone));
}
