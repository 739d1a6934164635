/*
 * Fills a row of cards with the line's helmets or weapons, depending on itemType, and shows the
 * selected card's stats in the panel below. A tap on a card's info button arrives as a message and
 * opens the item's popup, whose callbacks equip or promote the item. Both equipping and closing
 * that popup lead to a renewal and to the hero trying the item on.
 */
#include "factory/management/UIFactoryLinePopupItemBaseItemState.h"

#include "battle/world/StageStateWorld.h"
#include "core/bus/EventMessage.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "factory/StageWorldFactory.h"
#include "factory/management/ItemPromotion.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "factory/management/UIFactoryLinePopupCharacter.h"
#include "factory/management/UIFactoryLinePopupItemInfo.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/states/GameStateManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIFactoryLinePopupItemBaseItemState);

void UIFactoryLinePopupItemBaseItemState::OnEnter(std::shared_ptr<::FactoryLineData> line) {
    UIFactoryLinePopupItemBaseState::OnEnter(std::move(line));
    OnRenewal();
}

// Messages other than the info click, and info clicks that carry no item, leave the tab untouched.
// The callbacks hold the item by shared pointer, so it lives as long as the popup may need it.
void UIFactoryLinePopupItemBaseItemState::OnEvent(EventMessage& message) {
    const auto item = message.Id() == eMessage::OnItemCardInfoClick ? message.GetSharedData<ItemData>(0) : nullptr;
    if (!item) return;
    UIPopupManager::Instance()
        ->AddPopup<UIItemInfoPopup>()
        ->SetFactoryLineData(FactoryLineData)
        ->SetItemData(item)
        ->OnOkCallback([this, item] { OnEquipItem(item); })
        ->OnConsumCallback([item] { PromoteItem(item); })
        ->OnCloseCallback([this] {
            // The cards are filled again on closing, since the popup may have equipped or promoted
            // something in the meantime.
            OnRenewal();
            PlayEquipAnimation();
        })
        ->OnBuild();
}

void UIFactoryLinePopupItemBaseItemState::Bind(Binder& bind) {
    bind.Choice("itemType", itemType, {{"Helmet", eItemType::Helmet}, {"Weapon", eItemType::Weapon}});
    bind.Field("ItemCardList", ItemCardList);
    // The same name is bound twice: once as the list of cards and once as the group that selects
    // among them.
    bind.Field("ItemCardList", SelectorGroup);
    bind.Field("FrameInfo", FrameInfo);
}

void UIFactoryLinePopupItemBaseItemState::Awake() {
    // The cards have to join the group before any of them is selected, or the panel would not hear
    // of the selection.
    for (UIItemCard* card : ItemCardList) card->SetSelectGroup(SelectorGroup);
    SelectorGroup->onSelect = [this](IUISelector* card) { OnCallbackSelect(card); };
}

const RecordList<ItemData>& UIFactoryLinePopupItemBaseItemState::ItemDataList() const {
    return itemType == eItemType::Helmet ? FactoryLineData->helmetItemDataList : FactoryLineData->weaponItemDataList;
}

// Walks the cards rather than the items, so items past the last card are not shown. With five
// cards and three items, cards 0 to 2 are filled and cards 3 and 4 are hidden.
void UIFactoryLinePopupItemBaseItemState::OnRenewal() {
    const auto& items = ItemDataList();
    UIItemCard* equipped = nullptr;
    for (std::size_t i = 0; i < ItemCardList.size(); ++i) {
        UIItemCard* card = ItemCardList[i];
        card->SetActive(i < items.size());
        if (i >= items.size()) continue;
        card->OnEnter(items[i]);
        card->ShowInfoButton(ItemDataExtensions::GetNoticeSkinMark(*items[i]));
        if (ItemDataExtensions::IsEquipItem(*items[i], *FactoryLineData)) equipped = card;
    }
    // The equipped card is marked and selected after the loop, once every card holds its item.
    // With nothing equipped, no card is selected here.
    if (!equipped) return;
    equipped->SetCheckActive(true);
    equipped->OnCardSelect();
}

void UIFactoryLinePopupItemBaseItemState::OnCallbackSelect(IUISelector* card) {
    // The cast relies on Awake, which puts nothing but UIItemCards into this group.
    FrameInfo->OnEnter(*static_cast<UIItemCard*>(card)->ItemData);
}

void UIFactoryLinePopupItemBaseItemState::OnEquipItem(const std::shared_ptr<ItemData>& item) {
    FactoryDataExtensions::SetEquipItem(*FactoryLineData, item);
    FactoryDataExtensions::SetChangeItem(*FactoryLineData, *item);
    // The machine in the world is updated when the current stage is the world; elsewhere there is
    // none to change and the step is skipped.
    if (auto* world = GameStateManager::Instance()->GetStage<StageStateWorld>()) world->Factory->ChangeMachineItem();
    GameStateManager::Instance()->OnRenewal();
    UIPopupManager::Instance()->RenewalPopup<UIFactoryLinePopup>();
    PlayEquipAnimation();
}

void UIFactoryLinePopupItemBaseItemState::PlayEquipAnimation() const {
    // The hero belongs to the enclosing popup, so this tab must sit somewhere below a
    // UIFactoryLinePopup in the scene.
    UIFactoryLinePopupCharacter* hero = GetNode()->GetComponentInParent<UIFactoryLinePopup>()->CharacterFrame;
    itemType == eItemType::Helmet ? hero->EquipAnimation_Hat() : hero->EquipAnimation_Weapon();
}
