#include "modes/raid/shop/UIRaidShopJewelCard.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/raid/RaidShop.h"
#include "data/state/shop/ShopData.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/popups/UIRewardCard.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIRaidShopJewelCard);

namespace {

RewardData RewardOf(const TableShopData& offer) {
    return {static_cast<eRewardType>(offer.rewardType1), 1};
}

}  // namespace

void UIRaidShopJewelCard::Bind(Binder& bind) {
    UIBaseRaidCard::Bind(bind);
    bind.Field("RewardCard", rewardCard);
}

void UIRaidShopJewelCard::SetData(std::shared_ptr<::ShopData> offer) {
    ShopData = std::move(offer);
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
}

void UIRaidShopJewelCard::OnRenewal() {
    if (!TableShopData) return;
    rewardCard->OnEnter(RewardOf(*TableShopData));
    GoSoldout->SetActive(false);
    ShowPrice(eCoinType::RaidJewel, Format("{0}", TableShopData->price));
}

void UIRaidShopJewelCard::OnBuyClick() {
    if (!TableShopData) return;
    if (TableShopData->price > static_cast<float>(DataManager::UserData().raidJewel)) {
        UIToastManager::Instance()
            ->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassage12))
            ->OnBuild();
        return;
    }
    const RewardData reward = RewardOf(*TableShopData);
    Ask(reward, [offer = TableShopData, reward] {
        if (RaidShop::BuyJewelOffer(*offer)) AfterPurchase(reward);
    });
}
