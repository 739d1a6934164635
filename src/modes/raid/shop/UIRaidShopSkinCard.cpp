#include "modes/raid/shop/UIRaidShopSkinCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/raid/RaidShop.h"
#include "data/state/skin/SkinData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/records/ItemTables.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "progression/skins/UISkinCard.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIRaidShopSkinCard);

using namespace TableKeys;

namespace {

constexpr std::string_view kParameterRaidSkinCount = "RaidSkinCount";

void Toast(std::string_view key) {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(key))->OnBuild();
}

std::string_view SetEventOf(eSkinElemental element) {
    switch (element) {
        case eSkinElemental::Poision: return LogEvent_Game_itemSkin_HydraSet;
        case eSkinElemental::Cold: return LogEvent_Game_itemSkin_FrozenSet;
        case eSkinElemental::Fire: return LogEvent_Game_itemSkin_FireSet;
        default: return {};
    }
}

}  // namespace

void UIRaidShopSkinCard::Bind(Binder& bind) {
    UIBaseRaidCard::Bind(bind);
    bind.Field("SkinCard", skinCard);
    bind.Field("GoBuyButton", GoBuyButton);
    bind.Field("GoEquipNeedButton", GoEquipNeedButton);
    bind.Action("OnEquipNeedClick", &UIRaidShopSkinCard::OnEquipNeedClick);
}

void UIRaidShopSkinCard::SetData(std::shared_ptr<::SkinData> skin) {
    SkinItemData = std::move(skin);
    TableSkinItemData = DataManager::GetTableSkinItemData(SkinItemData->Key);
    if (!TableSkinItemData) return;
    coinType = RaidShop::PriceCoin(*TableSkinItemData);
    rewardData = RaidShop::SkinReward(*TableSkinItemData);
    needItemDataData = DataManager::GameData().GetItemData(*SkinItemData);
}

void UIRaidShopSkinCard::OnRenewal() {
    if (!TableSkinItemData) return;
    skinCard->OnEnter(SkinItemData);
    skinCard->ShowPictureOnly();
    skinCard->GoInfoButton->SetActive(true);
    GoSoldout->SetActive(SkinItemData->isGain);
    ShowPrice(coinType, std::to_string(TableSkinItemData->gainPrice));
    const bool isItemNeeded = needItemDataData && needItemDataData->isLock;
    GoEquipNeedButton->SetActive(isItemNeeded && !SkinItemData->isGain);
    GoBuyButton->SetActive(!isItemNeeded && !SkinItemData->isGain);
}

void UIRaidShopSkinCard::OnBuyClick() {
    if (!TableSkinItemData || SkinItemData->isGain) return;
    if (GameData_User_Extensions::GetRaidElemetalJewel(DataManager::UserData(), coinType) <
        TableSkinItemData->gainPrice) {
        return Toast(Localize_ToastMassage14);
    }
    Ask(rewardData, [this, skin = SkinItemData] {
        // The card may show another skin by the time the answer comes.
        if (skin == SkinItemData) Buy();
    });
}

void UIRaidShopSkinCard::Buy() {
    if (!RaidShop::BuySkin(*SkinItemData)) return;
    AfterPurchase(rewardData);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
    LogSkinCount();
}

void UIRaidShopSkinCard::LogSkinCount() const {
    const eSkinElemental element = SkinDataExtensions::GetElemental(*SkinItemData);
    int all = 0, ofElement = 0;
    DataManager::GameData().CalcSkinCount(element, all, ofElement);
    if (const std::string_view event = SetEventOf(element); !event.empty()) {
        LogManager::SetEvent(LogData::Create(event).SetParametor({{kParameterRaidSkinCount, ofElement}}));
    }
    LogManager::SetEvent(LogData::Create(LogEvent_Game_itemSkin_All).SetParametor({{kParameterRaidSkinCount, all}}));
}

void UIRaidShopSkinCard::OnEquipNeedClick() {
    if (!needItemDataData) return;
    const RewardData reward = RaidShop::NeededItemReward(*needItemDataData);
    UIPopupManager::Instance()
        ->AddPopup<UIAlertRewardPopup>()
        ->SetData(reward)
        ->SetDescription(LocalizeManager::Localize(Localize_Popup135))
        ->SetButtonType(ePopupButtonType::PurchaseOrClose)
        ->SetPrice(eCoinType::RaidJewel, RaidShop::NeededItemPrice())
        ->OnOkCallback([item = needItemDataData, reward] {
            if (DataManager::UserData().raidJewel < RaidShop::NeededItemPrice()) return Toast(Localize_ToastMassage12);
            if (!RaidShop::BuyNeededItem(*item)) return;
            AfterPurchase(reward);
            NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldTab);
        })
        ->OnBuild();
}
