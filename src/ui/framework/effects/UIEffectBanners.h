// The banners that announce a boss, a fight or a booster. UIEffectManager shows them.
#pragma once

#include "ui/framework/effects/EffectAnimation.h"

class Image;
class Text;
struct Sprite;

// Nothing here resets the icon, so call SetSpriteIcon on each show: a pooled banner may still
// carry the last one.
class UIEffectBoosterFever final : public EffectAnimation {
public:
    UIEffectBoosterFever* SetSpriteIcon(const Sprite* sprite);

private:
    void Bind(Binder& bind) override;

    Ref<Image> ImageIcon;
};

// Adds nothing of its own to the animation; its class name is what ShowEffect picks the template
// by when no item is given.
class UIEffectStageBossAppear final : public EffectAnimation {};

// Initialize only places the portrait. Picture, name and description are the caller's to set on
// each show.
class UIEffectWorldBossAppear final : public EffectAnimation {
public:
    void Initialize() override;
    UIEffectWorldBossAppear* SetBossSprite(const Sprite* sprite);
    UIEffectWorldBossAppear* SetBossName(std::string_view name);
    UIEffectWorldBossAppear* SetBossDesc(std::string_view description);

private:
    void Bind(Binder& bind) override;

    Ref<Image> ImageBoss;
    Ref<Text> TextBossName, TextBossDesc;
};

// Reads "Ready", and "GO" from its clip's event CallAni_SetTextGO.
class UIEffectCountIn : public EffectAnimation {
public:
    void Initialize() override;

protected:
    // Protected, so that the banners built on this one can call it from their own Bind, as they
    // must.
    void Bind(Binder& bind) override;

private:
    Ref<Text> TextStart;
};

class UIEffectRaidStart final : public UIEffectCountIn {
public:
    UIEffectRaidStart* SetFieldName(std::string_view name);
    // Shows the bare number: level 12 reads "12", with no wording around it.
    UIEffectRaidStart* SetRaidLevel(int level);

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextRaidFieldName, TextRaidLevel;
};

class UIEffectBossChallengeStart final : public UIEffectCountIn {
public:
    UIEffectBossChallengeStart* SetBossName(std::string_view name);

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextBossName;
};
