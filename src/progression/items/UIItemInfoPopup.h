// One item in full, with the buttons that equip it (the ok action) and promote it (the consume action).
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Text;
class UIItemAbility;
class UIItemCard;
class UIItemCoins;
class UIItemOption;
class UINoticeIcon;
struct FactoryLineData;
struct ItemData;

class UIItemInfoPopup final : public UIBasePopup {
public:
    UIItemInfoPopup* SetItemData(std::shared_ptr<::ItemData> item);
    UIItemInfoPopup* SetFactoryLineData(std::shared_ptr<::FactoryLineData> line);

    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    // Shows off the option that came with the item's present grade.
    void PlayUnlockEffect();

private:
    void Bind(Binder& bind) override;
    void RenewButtons();
    void OnEquipClick();
    void OnPromotionClick();
    void OnSkinClick();
    void OnElementalInfoClick();

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    std::shared_ptr<::ItemData> ItemData;
    Ref<UIItemCoins> coins;
    Ref<UIItemCard> itemCard;
    Ref<UIItemAbility> uiItemAbility;
    std::vector<Ref<UIItemOption>> itemOptions;
    Ref<Button> equipButton, skinButton;
    Ref<Node> maxButton, promotionButton;
    Ref<Text> equipText, skinButtonText;
    Ref<UINoticeIcon> NoticeSkinIcon;
};

// Which element beats which. All of it is in the template.
class UIElementalInfoPopup final : public UIBasePopup {};
