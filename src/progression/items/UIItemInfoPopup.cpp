/*
 * Shows one item with its stats, options and buttons, and leads on to equipping, promotion and its
 * skin. SetItemData and SetFactoryLineData must both come before the popup is drawn, since
 * OnRenewal reads both without a null check. OnRenewal redraws the parts from the item, while
 * OnEnter decides whether a tutorial starts. Equipping is left to whoever hears the event, and
 * promotion to a second popup that shares the same item.
 */
#include "progression/items/UIItemInfoPopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/notice/UINoticeIcon.h"
#include "progression/items/UIItemAbility.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemCoins.h"
#include "progression/items/UIItemOption.h"
#include "progression/items/UIItemPromotionInfoPopup.h"
#include "progression/skins/UISkinInfoPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIItemInfoPopup);
REGISTER_COMPONENT(UIElementalInfoPopup);

UIItemInfoPopup* UIItemInfoPopup::SetItemData(std::shared_ptr<::ItemData> item) {
    ItemData = std::move(item);
    return this;
}

UIItemInfoPopup* UIItemInfoPopup::SetFactoryLineData(std::shared_ptr<::FactoryLineData> line) {
    FactoryLineData = std::move(line);
    return this;
}

void UIItemInfoPopup::OnEnter() {
    UIBasePopup::OnEnter();
    const GameData& game = DataManager::GameData();
    // The promotion tutorial waits for the factory one, and for an item whose promotion the player
    // can pay, so that what it teaches is within reach.
    if (game.IsTutorialComplete(eTutorialState::FactoryManagement) &&
        !game.IsTutorialComplete(eTutorialState::ItemPromotion) && UIItemCoins::CanPayPromotion(*ItemData)) {
        TutorialManager::Instance()->OnTutorial(eTutorialState::ItemPromotion);
    }
}

void UIItemInfoPopup::OnRenewal() {
    coins->OnRenewal();
    RenewButtons();
    itemCard->OnEnter(ItemData);
    uiItemAbility->SetItem(*ItemData);
    NoticeSkinIcon->OnRenewal(ItemDataExtensions::GetNoticeSkinMark(*ItemData));

    const TableItemData* row = DataManager::GetTableItemData(ItemData->Key);
    for (std::size_t i = 0; i < itemOptions.size(); ++i) {
        // There may be more slots than keys: with three slots and two keys, the third slot gets an
        // empty key. Without a table row, every slot does.
        const bool hasOption = row && i < row->optionKeyList.size();
        itemOptions[i]->SetData(static_cast<eGradeType>(ItemData->gradeLevel), hasOption ? row->optionKeyList[i] : "");
    }
}

void UIItemInfoPopup::OnEvent(EventMessage& message) {
    // A worn skin can change the name on the card, so the popup is redrawn when one is equipped
    // from the skin popup.
    if (message.Id() == eMessage::OnSkinInfoPopupEquipClick) OnRenewal();
}

void UIItemInfoPopup::PlayUnlockEffect() {
    // Slots count from Rare: Rare itself plays slot 0 and the next grade slot 1. Lower grades give
    // a negative index and play nothing, as do grades past the last slot.
    const int index = ItemData->gradeLevel - static_cast<int>(eGradeType::Rare);
    if (index >= 0 && index < std::ssize(itemOptions)) itemOptions[index]->PlayUnlockEffect();
}

void UIItemInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("coins", coins);
    bind.Field("itemCard", itemCard);
    bind.Field("uiItemAbility", uiItemAbility);
    bind.Field("itemOptions", itemOptions);
    bind.Field("equipButton", equipButton);
    bind.Field("equipText", equipText);
    bind.Field("maxButton", maxButton);
    bind.Field("promotionButton", promotionButton);
    bind.Field("skinButton", skinButton);
    bind.Field("skinButtonText", skinButtonText);
    bind.Field("NoticeSkinIcon", NoticeSkinIcon);
    bind.Action("OnEquipClick", &UIItemInfoPopup::OnEquipClick);
    bind.Action("OnPromotionClick", &UIItemInfoPopup::OnPromotionClick);
    bind.Action("OnSkinClick", &UIItemInfoPopup::OnSkinClick);
    bind.Action("OnElementalInfoClick", &UIItemInfoPopup::OnElementalInfoClick);
}

void UIItemInfoPopup::RenewButtons() {
    // One of the two buttons shows at a time, so an item of the highest grade offers no way into
    // the promotion popup.
    const bool isMaxGrade = ItemDataExtensions::IsMaxGrade(*ItemData);
    maxButton->SetActive(isMaxGrade);
    promotionButton->SetActive(!isMaxGrade);

    // Asked for the line given to SetFactoryLineData. An item that already counts as equipped
    // there keeps its button, but it can't be pressed.
    const bool isEquipped = ItemDataExtensions::IsEquipItem(*ItemData, *FactoryLineData);
    equipButton->SetInteractable(!isEquipped);
    equipText->SetLabel(isEquipped ? TableKeys::Localize_Popup20 : TableKeys::Localize_Popup21);

    // Without a skin the button stays in view, disabled and with another label.
    const bool hasSkin = ItemDataExtensions::GetSkinData(*ItemData) != nullptr;
    skinButton->SetInteractable(hasSkin);
    skinButtonText->SetLabel(hasSkin ? TableKeys::Localize_Popup132 : TableKeys::Localize_Popup136);
}

void UIItemInfoPopup::OnEquipClick() {
    CloseThen(onOkCallback);
    // The event carries the popup itself, not the item, so the popup must still exist while
    // listeners run, although CloseThen has already been called.
    UIPopupManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnItemEquipClick).SetData(this));
}

// The action is lent, not given away: an item may be promoted several times from one popup.
void UIItemInfoPopup::OnPromotionClick() {
    UIPopupManager::Instance()
        ->AddPopup<UIItemPromotionInfoPopup>()
        ->SetItemData(ItemData)
        ->OnConsumCallback(onConsumCallback)
        ->OnBuild();
}

void UIItemInfoPopup::OnSkinClick() {
    const auto skin = ItemDataExtensions::GetSkinData(*ItemData);
    const auto plain =
        FindByKey(DataManager::GameData().SkinDefaultItemDataList, ItemDataExtensions::GetDefaultSkinKey(*ItemData));
    // The skin popup gets the plain look first and the item's skin second, so both must be found;
    // if either is missing, the touch does nothing.
    if (!skin || !plain) return;
    UIPopupManager::Instance()
        ->AddSinglePopup<UISkinInfoPopup>()
        ->SetOpenType(eSkinInfoPopupOpenType::FactoryManager)
        ->SetItemData(ItemData)
        ->SetSkinData(skin)
        ->SetSkinDataList({plain, skin})
        ->OnBuild();
}

void UIItemInfoPopup::OnElementalInfoClick() {
    UIPopupManager::Instance()->AddPopup<UIElementalInfoPopup>()->OnBuild();
}
