/*
 * Puts an item's present grade, ability and price next to a computed preview of the item after
 * promotion. SetItemData must come before OnRenewal, which dereferences the item and fills every
 * widget from it. The button only runs the consume action; the promotion itself is left to that
 * action.
 */
#include "progression/items/UIItemPromotionInfoPopup.h"

#include "data/DataManager.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "progression/items/UIItemAbility.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemCoins.h"
#include "progression/items/UIItemGrade.h"
#include "progression/items/UIItemOption.h"
#include "ui/framework/widgets/UICoin.h"

REGISTER_COMPONENT(UIItemPromotionInfoPopup);

UIItemPromotionInfoPopup* UIItemPromotionInfoPopup::SetItemData(std::shared_ptr<::ItemData> item) {
    ItemData = std::move(item);
    return this;
}

void UIItemPromotionInfoPopup::OnRenewal() {
    // Experience that did not fit under the old cap raises the level.
    const auto promoted = ItemDataExtensions::OnPromotion(*ItemData);
    // Must come before the preview is shown, or promotionAbility would leave out the levels
    // gained.
    ItemDataExtensions::UpdateLevelUp(*promoted);
    const auto nextGrade = static_cast<eGradeType>(promoted->gradeLevel);

    coins->OnRenewal();
    coinPromotion->SetCoin(ItemDataExtensions::GetCoinType(*ItemData),
                           std::to_string(ItemDataExtensions::GetGradePromotionPrice(*ItemData)));
    promotionButton->SetInteractable(UIItemCoins::CanPayPromotion(*ItemData));
    itemCard->OnEnter(ItemData);
    currentAbility->SetItem(*ItemData);
    promotionAbility->SetItem(*promoted);
    currentGrade->SetGrade(static_cast<eGradeType>(ItemData->gradeLevel))->Show();
    promotionGrade->SetGrade(nextGrade)->Show();

    const TableItemData* row = DataManager::GetTableItemData(ItemData->Key);
    // The list is indexed by the present grade less one: promoting from grade 1 shows entry 0,
    // from grade 2 entry 1. Grade 0 gives -1, so both ends are checked, and an empty key is passed
    // when there is no entry.
    const int index = ItemData->gradeLevel - 1;
    const bool hasOption = row && index >= 0 && index < std::ssize(row->optionKeyList);
    promotionItemOption->SetData(nextGrade, hasOption ? row->optionKeyList[index] : "");
}

void UIItemPromotionInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("coins", coins);
    bind.Field("itemCard", itemCard);
    bind.Field("currentGrade", currentGrade);
    bind.Field("promotionGrade", promotionGrade);
    bind.Field("currentAbility", currentAbility);
    bind.Field("promotionAbility", promotionAbility);
    bind.Field("promotionItemOption", promotionItemOption);
    bind.Field("promotionButton", promotionButton);
    bind.Field("coinPromotion", coinPromotion);
    bind.Action("OnPromotionClick", &UIItemPromotionInfoPopup::OnPromotionClick);
}

void UIItemPromotionInfoPopup::OnPromotionClick() {
    // Without a consume action the click does nothing and the popup stays open.
    if (!onConsumCallback) return;
    RunOnce(onConsumCallback);
    ClosePopup();
}
