/*
 * Mirrors the target to match the sign of the parent's x scale each time the component is enabled.
 */
#include "ui/framework/effects/EffectFliper.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(EffectFliper);

void EffectFliper::Bind(Binder& bind) {
    bind.Field("Target", targetTransform);
}

Routine EffectFliper::Flip() {
    co_await NextFrame();
    const Vec2 scale = targetTransform->LocalScale();
    const float facing = GetNode()->Parent()->LocalScale().x < 0 ? -1.0f : 1.0f;
    // The absolute value makes a repeat harmless: -2 under a parent facing right becomes 2, and
    // stays 2.
    targetTransform->SetLocalScale({facing * std::abs(scale.x), scale.y});
}
