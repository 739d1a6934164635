// Effects that last as long as the first ParticleSystem in them, with those nested in it.
#pragma once

#include "ui/framework/effects/BaseEffect.h"

class ParticleSystem;
struct Sprite;

class EffectParticle : public BaseEffect {
public:
    void Play(Method::FunctionVoid onEnd = {}) override;

protected:
    void Awake() override;

    Ref<ParticleSystem> particle;
};

// A shower of whatever sprites the caller gives it after the start.
class UIEffectParticleSprite final : public EffectParticle {
public:
    void Initialize() override;
    UIEffectParticleSprite* SetSprites(std::initializer_list<const Sprite*> sprites);
};
