// Effects that an Animator plays.
#pragma once

#include "ui/framework/effects/BaseEffect.h"

// Plays the state "Play" of the first Animator in it, and ends on that clip's event CallAnim_End.
class EffectAnimation : public BaseEffect {
public:
    void Play(Method::FunctionVoid onEnd = {}) override;

protected:
    void Bind(Binder& bind) override;
};

// Lies on the battlefield at its target position, at a random quarter turn.
class EffectAnimationScope final : public EffectAnimation {
public:
    void Initialize() override;
};

class EffectTurboSpanner final : public EffectAnimation {};
