// The upper half of the management popup: the hero as the line equips it, its figures, and what the next level adds.
#pragma once

#include <memory>

#include "core/bus/eGameState.h"
#include "engine/scene/Component.h"

class Skeleton;
class Slider;
class Text;
class UIAbility;
class UICharacterItemAttacher;
class UICoin;
class UIFactoryLineUpgradeButton;
class UIItemCoins;

struct FactoryLineData;

class UIFactoryLinePopupCharacter final : public Component {
public:
    // Outside the world a line cannot be levelled, so no gains are shown.
    void OnEnter(std::shared_ptr<::FactoryLineData> line, eGameState state);
    void OnRenewalGold();

    void EquiptAnimation_Skin();
    // The hero tries out the item.
    void EquipAnimation_Weapon() { PlayOnce(WeaponAnimation()); }
    void EquipAnimation_Hat() { PlayOnce("equip"); }
    // Shows the factory power or, after an odd number of taps on it, its explanation in its place.
    void OnRenewalHelp();

private:
    void Bind(Binder& bind) override;
    void OnFactoryLineLevelUpClick(int count);
    void OnHelpFactoryPowerClick();
    void PlayOnce(std::string_view clip);
    void RenewHero();
    void RenewLevel();
    void RenewStats();
    void RenewTimes(const ::FactoryLineData& next);
    std::string_view WeaponAnimation() const;

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    eGameState StateType = eGameState::World;

    Ref<Skeleton> SkeletonCharacter;
    Ref<UICharacterItemAttacher> ItemAttacher;
    Ref<Text> TextName, TextType, TextLevel, TextMaxLevel;
    Ref<UICoin> UICoinGold;
    Ref<UIItemCoins> coins;
    Ref<UIAbility> UIFactoryPower, UIAbilityPower, UIAbilityAtk, UIAbilityHp, UIAbilityProductSecond, UIAbilityLifeTime;
    Ref<UIFactoryLineUpgradeButton> UpgradeButton;
    Ref<Slider> SliderLevel;
    Ref<Node> GoFactoryPowerHelp;
    bool isFactoryPowerView = true;
};
