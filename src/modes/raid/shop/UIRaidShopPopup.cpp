#include "modes/raid/shop/UIRaidShopPopup.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/user/eCoinType.h"
#include "engine/scene/Binder.h"
#include "modes/raid/shop/UIRaidShopFrames.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/widgets/UICoin.h"
#include "ui/framework/widgets/UIHeroSelect.h"

REGISTER_COMPONENT(UIRaidShopPopup);

void UIRaidShopPopup::Open(eClassType classType) {
    UIPopupManager::Instance()->AddSinglePopup<UIRaidShopPopup>()->SetClassType(classType)->OnBuild();
}

void UIRaidShopPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("raidJewelFrame", raidJewelFrame);
    bind.Field("raidSkinFrame", raidSkinFrame);
    bind.Field("uiRaidJewel", uiRaidJewel);
    bind.Field("uiRaidCold", uiRaidCold);
    bind.Field("uiRaidPoison", uiRaidPoison);
    bind.Field("uiRaidFire", uiRaidFire);
    bind.Field("heroSelect", heroSelect);
    bind.Action("PreviousHero", &UIRaidShopPopup::PreviousHero);
    bind.Action("NextHero", &UIRaidShopPopup::NextHero);
}

UIRaidShopPopup* UIRaidShopPopup::SetClassType(eClassType classType) {
    heroSelect->SetIndex(static_cast<int>(classType) - 1);
    return this;
}

void UIRaidShopPopup::OnEnter() {
    heroSelect->OnEnter();
    raidJewelFrame->SetData(DataManager::GameData().ShopRaidJewelDataList);
    raidJewelFrame->OnEnter();
    RefreshSkinFrame();
    UIBasePopup::OnEnter();
}

void UIRaidShopPopup::RefreshSkinFrame() {
    raidSkinFrame->SetData(heroSelect->GetClassType());
    raidSkinFrame->OnEnter();
}

void UIRaidShopPopup::OnRenewal() {
    raidJewelFrame->OnRenewal();
    const UserData& user = DataManager::UserData();
    uiRaidJewel->SetCoin(eCoinType::RaidJewel, std::to_string(user.raidJewel));
    uiRaidCold->SetCoin(eCoinType::RaidColdJewel, std::to_string(user.raidColdJewel));
    uiRaidPoison->SetCoin(eCoinType::RaidPoisionJewel, std::to_string(user.raidPoisionJewel));
    uiRaidFire->SetCoin(eCoinType::RaidFireJewel, std::to_string(user.raidFireJewel));
    heroSelect->OnRenewal();
    raidSkinFrame->OnRenewal();
}

void UIRaidShopPopup::OnEvent(EventMessage& message) {
    UIBasePopup::OnEvent(message);
    if (message.Id() == eMessage::OnPurchaseRaidShop) OnRenewal();
}

void UIRaidShopPopup::PreviousHero() {
    heroSelect->PreviousHero();
    RefreshSkinFrame();
}

void UIRaidShopPopup::NextHero() {
    heroSelect->NextHero();
    RefreshSkinFrame();
}
