// Keeps its node on a bone of the skeleton that is its parent. Through frames not drawn it follows only when the looks
// are settled (see Looks), for sight alone unless it carries a label, and rests out of the frame's walk till then: what
// it carries is only seen, and whoever reads the screen settles it first. Out of sight (below a node switched off or
// left undrawn) it waits so through drawn frames too, until a settling finds it in sight.
#pragma once

#include "engine/scene/Component.h"

class Skeleton;
struct Bone;
struct SkeletonData;

class BoneFollower final : public Component {
private:
    void Bind(Binder& bind) override;
    void Start() override { Follow(); }
    void LateUpdate() override;

    void Follow();

    Ref<Skeleton> skeleton;
    std::string boneName;
    // Found again only when the skeleton takes other data: a follower asks for its bone every frame.
    const SkeletonData* foundIn = nullptr;
    const Bone* bone = nullptr;
    bool isFollowOwed = false;
};
