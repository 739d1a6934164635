/*
 * Starts the star's animation and a one-second reversed glow together, through two components that
 * sit on the same node as this one.
 */
#include "ui/framework/widgets/UIStar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "ui/framework/effects/Luminescence.h"

REGISTER_COMPONENT(UIStar);

namespace {
constexpr float kGlowSeconds = 1;
}

void UIStar::PlayStar() {
    starAnimation->Play("Play");
    luminescence->PlayEffect(kGlowSeconds, Luminescence::PlayType::reverse);
}

void UIStar::Bind(Binder& bind) {
    bind.Field("StarImage", starImage);
    bind.Self(starAnimation);
    bind.Self(luminescence);
}
