// A line's two presentations. Both are inactive until they play, and end on their clip's event CallAnim_EndDramatic.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class CharacterItemAttacher;
class ParticleSystem;
class Skeleton;
class Text;
struct FactoryLineData;

class DramaticFactoryLine : public Component {
protected:
    void Bind(Binder& bind) override;
    void Begin(std::function<void()> onEnd);

private:
    void CallAnim_EndDramatic();

    std::function<void()> endAction;
};

// A new grade: the shutters close, a hammer works on them, and they open on the new look.
// XML: an Animator on the same node with Close, Shake and Open; Hammer, whose clip Play calls HitHammer; and the lists
// Blows and Sparks, a pose of the hammer and a burst for each blow.
class DramaticFactoryLineUpgrad final : public DramaticFactoryLine {
public:
    // Plays at the target, or where it is. Starts over when it is already playing.
    void Dramatic(const Node* target = nullptr, std::function<void()> onEnd = {});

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
class DramaticFactoryLineExpansion final : public DramaticFactoryLine {
public:
    void OnEnter(const FactoryLineData& lineData, std::function<void()> onEnd = {});

private:
    void Bind(Binder& bind) override;
    // False when the reveal cannot be shown.
    bool DressHero(const FactoryLineData& lineData, std::string_view resourceKey);

    Ref<::Animator> Animator;
    Ref<Skeleton> SkeletonRenderer;
    Ref<CharacterItemAttacher> ItemAttacher;
    Ref<Text> TextDesc, TextName;
};
