// Turns a part of an effect the way the effect's parent faces, once the effect has been placed.
#pragma once

#include "engine/scene/Component.h"

// XML: Target, the node to mirror.
class EffectFliper final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { Run(Flip()); }
    Routine Flip();

    Ref<Node> targetTransform;
};
