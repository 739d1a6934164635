/*
 * Starts each kind of icon on its flight: a picture may play an entry clip before it calls OnMove,
 * while an animated icon calls it at once.
 */
#include "ui/framework/particles/UIParticleKinds.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIParticleItemSprite);
REGISTER_COMPONENT(UIParticleItemImage);
REGISTER_COMPONENT(UIParticleItemAnimation);

namespace {
constexpr Vec2 kBaseSize{100};
}

template <class Kind>
void UIParticlePicture<Kind>::Bind(Binder& bind) {
    bind.Field("Picture", Picture);
    bind.Action("CallAnim_ShowEnd", [this](const Argument&) { this->OnMove(); });
}

template <class Kind>
void UIParticlePicture<Kind>::OnEnter() {
    // Under a hidden parent the clip would never end, nor the reward arrive.
    Animator* animator = this->GetNode()->template GetComponent<Animator>();
    if (animator && this->ActiveInHierarchy()) return animator->Play("Show");
    this->OnMove();
}

// The header only declares Bind and OnEnter, so a new picture kind needs its own line here or it
// will not link.
template class UIParticlePicture<UIParticleItemSprite>;
template class UIParticlePicture<UIParticleItemImage>;

UIParticleItemSprite* UIParticleItemSprite::SetStartSpriteSize(Vec2 size) {
    // Sizes the picture's node, not the icon's own, whose scale belongs to Move.
    Picture->GetNode()->SetSize(size);
    return this;
}

UIParticleItemSprite* UIParticleItemSprite::SetStartSpriteNative() {
    Picture->SetNativeSize();
    return this;
}

UIParticleItemImage* UIParticleItemImage::SetStartImageSize(Vec2 size) {
    Picture->GetNode()->SetSize(size);
    return this;
}

void UIParticleItemImage::OnDisable() {
    // The pooled node would keep its size, so a later user who sets none gets 100 by 100.
    SetStartImageSize(kBaseSize);
    UIParticlePicture::OnDisable();
}

void UIParticleItemAnimation::OnEnter() {
    GetNode()->GetComponentInChildren<Animator>()->Play("Play");
    OnMove();
}
