/*
 * Sells one package through the store and applies its reward once the store answers. OnEnter pairs
 * the saved package with its table row, and the click, the store's answer and the height all ask
 * the same IsShowing test. Grant changes the saved state first, then saves, then tells the rest of
 * the shop and opens the reward popup.
 */
#include "shop/jewels/UIStageShopCompleteAdsSkipPackageCard.h"

#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"
#include "flow/services/store/StoreManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"

REGISTER_COMPONENT(UIStageShopCompleteAdsSkipPackageCard);

void UIStageShopCompleteAdsSkipPackageCard::Bind(Binder& bind) {
    bind.Field("ImageProduct", ImageProduct);
    bind.Action("OnPurchaseClick", &UIStageShopCompleteAdsSkipPackageCard::OnPurchaseClick);
}

void UIStageShopCompleteAdsSkipPackageCard::OnEnter(std::shared_ptr<::ShopAdsSkipPackageData> package) {
    ShopAdsSkipPackageData = std::move(package);
    // The row is looked up only for a package that exists, so a non-null row also proves that the
    // package is set. OnPurchaseClick relies on this when it tests the row alone before reading
    // the package.
    TableShopData = ShopAdsSkipPackageData ? DataManager::GetTableShopData(ShopAdsSkipPackageData->Key) : nullptr;
    OnRenewal();
}

void UIStageShopCompleteAdsSkipPackageCard::OnRenewal() {
    if (TableShopData) ImageProduct->SetSprite(ResourceManager::GetSprite(eRewardType{TableShopData->rewardType1}));
}

float UIStageShopCompleteAdsSkipPackageCard::GetHeight() const {
    const bool isShowing =
        ShopAdsSkipPackageData && ShopAdsSkipPackageDataExtensions::IsShowing(*ShopAdsSkipPackageData);
    return isShowing ? GetNode()->Size().y : 0;
}

void UIStageShopCompleteAdsSkipPackageCard::OnPurchaseClick() {
    if (!TableShopData || !ShopAdsSkipPackageDataExtensions::IsShowing(*ShopAdsSkipPackageData)) return;
    // The answer can come after the card is gone, so the Ref is tested before Grant touches any
    // member.
    StoreManager::Purchase(*TableShopData, [this, self = Ref(this)] {
        if (self) Grant();
    });
}

void UIStageShopCompleteAdsSkipPackageCard::Grant() {
    // Tested again in the store's answer: a second sheet may have been bought in between.
    if (!ShopAdsSkipPackageDataExtensions::IsShowing(*ShopAdsSkipPackageData)) return;
    const RewardData reward{eRewardType{TableShopData->rewardType1}, TableShopData->rewardCount1};
    // The date, the reward and the count all change before SaveData, so that one save holds them
    // together.
    ShopAdsSkipPackageData->dataTime = UtilTime::Now();
    DataManager::GameData().AddReward(reward);
    ShopAdsSkipPackageData->userPurchaseCount = SaturateAdd(ShopAdsSkipPackageData->userPurchaseCount, 1);
    DataManager::SaveData(0);
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({reward})->OnBuild();
}
