// Keeps its node on a bone of the skeleton that is its parent.
#pragma once

#include "engine/scene/Component.h"

class Skeleton;
struct Bone;
struct SkeletonData;

class BoneFollower final : public Component {
private:
    void Bind(Binder& bind) override;
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

    void Follow();

    Ref<Skeleton> skeleton;
    std::string boneName;
    // Found again only when the skeleton takes other data: a follower asks for its bone every frame.
    const SkeletonData* foundIn = nullptr;
    const Bone* bone = nullptr;
};
