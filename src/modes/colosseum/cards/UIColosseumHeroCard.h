// A colosseum hero as every colosseum screen shows it: the hero of one factory line in its costume with its weapon and
// helmet, the element and level of both, and a row of grade stars. It can swing its weapon every few seconds and can
// wear a fallen mark.
// XML: Attribute, Grade, SkeletonCharacter (a Skeleton with its UICharacterItemAttacher), Gleam (an Image that
// gleams), optional GoDeath.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Image;
class Skeleton;
class UICharacterItemAttacher;
class UIColosseumAttribute;
class UIColosseumGrade;
enum class eClassType;
struct FactoryLineData;

class UIColosseumHeroCard : public Component {
public:
    static constexpr std::string_view TIMER_KEY = "HeroAnimTimer_";

    // Null, and nothing changed, without a line.
    UIColosseumHeroCard* SetFactoryData(std::shared_ptr<::FactoryLineData> line);
    // The match's belts turn the player's heroes to face their rivals.
    UIColosseumHeroCard* SetRotation(bool rot);
    void OnEnter(bool death);
    virtual void OnLeave() {}

    // When a swap or a reroll has changed the hero.
    void PlayGleam();
    const std::shared_ptr<::FactoryLineData>& GetFactoryData() const { return FactoryLineData; }
    eClassType GetClassType() const;

    // The card swings its weapon every few seconds while it is shown.
    bool Anim = false;

protected:
    void Bind(Binder& bind) override;

private:
    void AnimationTimer();
    void EquipAnimation_Weapon();

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    Ref<UIColosseumAttribute> Attribute;
    Ref<UIColosseumGrade> Grade;
    Ref<Skeleton> SkeletonCharacter;
    Ref<UICharacterItemAttacher> ItemAttacher;
    Ref<Image> Gleam;
    Ref<Node> GoDeath;
    std::string timer_key;
};
