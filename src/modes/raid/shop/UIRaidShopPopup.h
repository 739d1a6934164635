// The raid shop, where what raids pay is spent: raid-jewel offers above, and below the elemental skin sets of a hero
// class picked with a selector.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class UICoin;
class UIHeroSelect;
class UIRaidShopJewelFrame;
class UIRaidShopSkinFrame;
enum class eClassType;

// XML: the actions PreviousHero and NextHero, which the selector's arrows name through this popup's node.
class UIRaidShopPopup final : public UIBasePopup {
public:
    // One shop at a time, opened on a class's skins.
    static void Open(eClassType classType);
    // Before OnBuild.
    UIRaidShopPopup* SetClassType(eClassType classType);

    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void RefreshSkinFrame();
    void PreviousHero();
    void NextHero();

    Ref<UIRaidShopJewelFrame> raidJewelFrame;
    Ref<UIRaidShopSkinFrame> raidSkinFrame;
    Ref<UICoin> uiRaidJewel, uiRaidCold, uiRaidPoison, uiRaidFire;
    Ref<UIHeroSelect> heroSelect;
};
