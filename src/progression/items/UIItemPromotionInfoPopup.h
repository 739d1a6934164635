// An item as it is beside what a promotion would make of it. The button runs the consume action.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class UICoin;
class UIItemAbility;
class UIItemCard;
class UIItemCoins;
class UIItemGrade;
class UIItemOption;
struct ItemData;

class UIItemPromotionInfoPopup final : public UIBasePopup {
public:
    UIItemPromotionInfoPopup* SetItemData(std::shared_ptr<::ItemData> item);
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void OnPromotionClick();

    std::shared_ptr<::ItemData> ItemData;
    Ref<UIItemCoins> coins;
    Ref<UIItemCard> itemCard;
    Ref<UIItemGrade> currentGrade, promotionGrade;
    Ref<UIItemAbility> currentAbility, promotionAbility;
    Ref<UIItemOption> promotionItemOption;
    Ref<Button> promotionButton;
    Ref<UICoin> coinPromotion;
};
