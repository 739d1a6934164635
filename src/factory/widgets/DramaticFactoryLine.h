// A line's two presentations. Both are inactive until they play, and end on their clip's event CallAnim_EndDramatic.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class CharacterItemAttacher;
class ParticleSystem;
class Skeleton;
class Text;
struct FactoryLineData;

// A new grade: the shutters close, a hammer works on them, and they open on the new look.
// XML: an Animator on the same node with Close, Shake and Open; Hammer, whose clip Play calls HitHammer; and the lists
// Blows and Sparks, a pose of the hammer and a burst for each blow.
class DramaticFactoryLineUpgrad final : public Component {
public:
    // Starts over when it is already playing.
    void Dramatic();

private:
    void Bind(Binder& bind) override;
    void OnDisable() override { KillRoutines(); }
    Routine Play();
    void ActionHammer(size_t blow);

    Ref<Animator> thisAnimator, hammerAnimator;
    std::vector<Ref<Node>> hitHammerPositionTransArr;
    std::vector<Ref<ParticleSystem>> hitParticleArr;
};

// A new line: its hero is presented, with the machines' items.
class DramaticFactoryLineExpansion final : public Component {
public:
    void OnEnter(const FactoryLineData& lineData);

private:
    void Bind(Binder& bind) override;
    void DressHero(const FactoryLineData& lineData, std::string_view resourceKey);

    Ref<::Animator> Animator;
    Ref<Skeleton> SkeletonRenderer;
    Ref<CharacterItemAttacher> ItemAttacher;
    Ref<Text> TextDesc, TextName;
};
