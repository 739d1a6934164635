// An offer of the raid shop's upper frame, bought with raid jewels.
#pragma once

#include <memory>

#include "modes/raid/shop/UIBaseRaidCard.h"

class UIRewardCard;
struct ShopData;
struct TableShopData;

// XML: as UIBaseRaidCard, and a RewardCard.
class UIRaidShopJewelCard final : public UIBaseRaidCard {
public:
    void SetData(std::shared_ptr<::ShopData> offer);
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void OnBuyClick() override;

    std::shared_ptr<::ShopData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    Ref<UIRewardCard> rewardCard;
};
