// The three kinds of flying icon.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "ui/framework/particles/UIParticleItem.h"

// A picture. With an Animator on its node it plays "Show" first, and flies on that clip's event CallAnim_ShowEnd.
// XML: a descendant Image named Picture.
template <class Kind>
class UIParticlePicture : public UIParticleItemExtention<Kind> {
public:
    Kind* SetSprite(const Sprite* sprite) {
        Picture->SetSprite(sprite);
        return static_cast<Kind*>(this);
    }

protected:
    void Bind(Binder& bind) override;
    void OnEnter() override;

    Ref<Image> Picture;
};

// Draws at a sorting order of its own, whatever its parent.
class UIParticleItemSprite final : public UIParticlePicture<UIParticleItemSprite> {
public:
    UIParticleItemSprite* SetStartSpriteSize(Vec2 size);
    UIParticleItemSprite* SetStartSpriteNative();
};

// Draws with its parent. A changed size lasts for one flight.
class UIParticleItemImage final : public UIParticlePicture<UIParticleItemImage> {
public:
    UIParticleItemImage* SetStartImageSize(Vec2 size);

private:
    void OnDisable() override;
};

// Plays the state "Play" of the first Animator in it while it flies.
class UIParticleItemAnimation final : public UIParticleItemExtention<UIParticleItemAnimation> {
private:
    void OnEnter() override;
};
