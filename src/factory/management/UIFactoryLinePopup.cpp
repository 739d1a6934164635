/*
 * Holds the chosen line and the state whose rules apply, and hands them to the two frames. The
 * setters only store and return the popup for chaining; OnRenewal makes the change visible.
 * Messages go to the item frame first and then renew just as much as they affect.
 */
#include "factory/management/UIFactoryLinePopup.h"

#include "core/bus/EventMessage.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "factory/management/UIFactoryLinePopupCharacter.h"
#include "factory/management/UIFactoryLinePopupItem.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIFactoryLinePopup);

UIFactoryLinePopup* UIFactoryLinePopup::SetState(eGameState state) {
    StateType = state;
    return this;
}

UIFactoryLinePopup* UIFactoryLinePopup::SetFactoryLineData(std::shared_ptr<::FactoryLineData> line) {
    FactoryLineData = std::move(line);
    return this;
}

void UIFactoryLinePopup::OnActivation() {
    // The menu stays in its sub state while the popup is up; OnLeave puts the main state back.
    UIManager::Instance()->SetMenuSubState();
}

void UIFactoryLinePopup::OnRenewal() {
    CharacterFrame->OnEnter(FactoryLineData, StateType);
    ItemFrame->OnEnter(FactoryLineData);
}

void UIFactoryLinePopup::OnLeave() {
    UIBasePopup::OnLeave();
    EventMessage closed(eMessage::FactoryManagementClose);
    UIPopupManager::Instance()->OnEvent(closed);
    UIManager::Instance()->SetMenuMainState();
}

void UIFactoryLinePopup::OnEvent(EventMessage& message) {
    // The item frame gets every message, also those that close the popup or that the switch
    // ignores.
    ItemFrame->OnEvent(message);
    switch (message.Id()) {
        case eMessage::OnShopState:
        case eMessage::OnTrainingState:
        case eMessage::OnJewelTabClick:
        case eMessage::OnMedalTabClick: ClosePopup(); break;
        // Gold touches only the purse and the upgrade button, so the hero and his figures aren't
        // rebuilt.
        case eMessage::OnRenewalWorldGold: CharacterFrame->OnRenewalGold(); break;
        case eMessage::OnFactoryLineLevelUp: CharacterFrame->OnEnter(FactoryLineData, StateType); break;
        case eMessage::OnSkinItemEquipClick:
            OnRenewal();
            // Played after the renewal, so that the punch falls on the hero in his new costume.
            CharacterFrame->EquiptAnimation_Skin();
            break;
        case eMessage::OnSkinItemGainClick:
        case eMessage::OnSkinItemBuyClick:
        case eMessage::OnSkinInfoPopupEquipClick: OnRenewal(); break;
        default: break;
    }
}

void UIFactoryLinePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("CharacterFrame", CharacterFrame);
    bind.Field("ItemFrame", ItemFrame);
    bind.Action("OnLeftInfoClick", &UIFactoryLinePopup::OnLeftInfoClick);
    bind.Action("OnRightInfoClick", &UIFactoryLinePopup::OnRightInfoClick);
}

void UIFactoryLinePopup::OnLeftInfoClick() {
    // The neighbour is looked up by the popup's state. The present line is dereferenced, so one
    // must have been set.
    SetFactoryLineData(FactoryDataExtensions::GetPrevFactoryLineData(*FactoryLineData, StateType))->OnRenewal();
}

void UIFactoryLinePopup::OnRightInfoClick() {
    SetFactoryLineData(FactoryDataExtensions::GetNextFactoryLineData(*FactoryLineData, StateType))->OnRenewal();
}
