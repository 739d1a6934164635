/*
 * Settles a promotion completely before anything is shown: the coins are taken, the new grade is
 * written into the item and the event is logged. The popups then only play it back. The effect
 * popup opens the result popup when it completes, and that one refreshes the line popup and the
 * game on completion, and the item's info popup on closing.
 */
#include "factory/management/ItemPromotion.h"

#include "TableKeys/LogEvent.h"
#include "data/state/item/ItemData.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "flow/services/analytics/EnumNames.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "flow/states/GameStateManager.h"
#include "progression/items/UIItemCoins.h"
#include "progression/items/UIItemInfoPopup.h"
#include "progression/items/reveals/UIItemPromotionPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {
void LogPromotion(const ItemData& item) {
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Action_ItemUpTier)
                             .SetParametor({{LogParameterName::ITEM_CLASS, NameOf(item.classType)},
                                            {LogParameterName::ITEM_TYPE, NameOf(item.itemType)},
                                            {LogParameterName::ITEM_GRADE, item.gradeLevel},
                                            {LogParameterName::ITEM_LEVEL, item.level}}));
}

void ShowNewGrade() {
    UIPopupManager::Instance()->RenewalPopup<UIFactoryLinePopup>();
    GameStateManager::Instance()->OnRenewal();
}

void ShowNewOption() {
    // The info popup may not be open, and then there is nothing to refresh.
    if (auto* info = UIPopupManager::Instance()->FindPopup<UIItemInfoPopup>()) {
        info->OnRenewal();
        info->PlayUnlockEffect();
    }
}
}  // namespace

void PromoteItem(const std::shared_ptr<ItemData>& item) {
    // The item is changed in place below, so the old values must be copied first for the result
    // popup to compare.
    const auto before = std::make_shared<ItemData>(*item);
    // The price is that of the present grade, so it has to be read before the item is raised.
    UIItemCoins::Stock(item->itemType) -= ItemDataExtensions::GetGradePromotionPrice(*item);
    ItemDataExtensions::SetItem(*item, *ItemDataExtensions::OnPromotion(*item));
    LogPromotion(*item);

    // Holds both items by shared pointer, which keeps them alive until the effect has ended.
    const auto reveal = [before, item] {
        UIPopupManager::Instance()
            ->AddPopup<UIItemPromotionPopup>()
            ->SetData(before, item)
            ->OnComplete(ShowNewGrade)
            ->OnCloseCallback(ShowNewOption)
            ->OnBuild();
    };
    UIPopupManager::Instance()
        ->AddPopup<UIItemPromotionEffectPopup>()
        ->SetCoin(item->itemType)
        ->OnComplete(reveal)
        ->OnBuild();
}
