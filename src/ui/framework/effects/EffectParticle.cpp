/*
 * Plays the particle system found in Awake and ends the effect once that system has stopped.
 */
#include "ui/framework/effects/EffectParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(EffectParticle);
REGISTER_COMPONENT(UIEffectParticleSprite);

void EffectParticle::Play(Method::FunctionVoid onEnd) {
    BaseEffect::Play(std::move(onEnd));
    particle->Play();
    EndAfter(Until([this] { return !particle->IsPlaying(); }));
}

void EffectParticle::Awake() {
    particle = GetNode()->GetComponentInChildren<ParticleSystem>();
}

void UIEffectParticleSprite::Initialize() {
    // SetSprites only adds, so the sprites of an earlier use are cleared here; it has to be called
    // after this.
    particle->SetSprites({});
}

UIEffectParticleSprite* UIEffectParticleSprite::SetSprites(std::initializer_list<const Sprite*> sprites) {
    for (const Sprite* sprite : sprites) particle->AddSprite(sprite);
    return this;
}
