// One of the relic shop's six offers of the day: relic pieces, runes or the like, free or for jewels or runes.
#pragma once

#include <memory>

#include "data/state/reward/RewardData.h"
#include "engine/scene/Component.h"

class Image;
class Text;
class UINoticeIcon;
struct ShopDailyRelicData;
struct TableShopDailyData;

class UIRelicShopDailyCard final : public Component {
public:
    void OnEnter(std::shared_ptr<ShopDailyRelicData> offer);
    void OnRenewal();

private:
    void Bind(Binder& bind) override;

    void OnBuyClick();
    // Takes the price; says so and takes nothing when it is short.
    bool Pay() const;
    void OnPurchaseReward(const RewardData& reward);

    std::shared_ptr<ShopDailyRelicData> ShopData;
    const TableShopDailyData* TableShopData = nullptr;
    eRewardType rewardType{};

    Ref<Image> ImageIcon, ImagePrice;
    Ref<Text> TextName, TextAmount, TextPrice;
    Ref<Node> GoPurchased, GoFreeButton, GoPayButton;
    Ref<UINoticeIcon> NoticeIcon;
};
