// Keeps its node on a bone of the skeleton that is its parent.
#pragma once

#include "engine/scene/Component.h"

class Skeleton;

class BoneFollower final : public Component {
private:
    void Bind(Binder& bind) override;
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

    void Follow();

    Ref<Skeleton> skeleton;
    std::string boneName;
};
