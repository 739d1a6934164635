// An effect that is one clip of the first Skeleton in it. XML: keyAttack, the clip ("attack").
#pragma once

#include "ui/framework/effects/BaseEffect.h"

class Skeleton;

class EffectSkeleton final : public BaseEffect {
public:
    void Play(Method::FunctionVoid onEnd = {}) override;
    void End() override;

private:
    void Bind(Binder& bind) override;
    void Awake() override;

    std::string keyAttack = "attack";
    Ref<Skeleton> skeletonAnimation;
};
