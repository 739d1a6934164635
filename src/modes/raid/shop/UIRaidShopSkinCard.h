// A raid skin for sale, priced in its element's raid good; while the item it is worn on is locked, that item is
// offered first.
#pragma once

#include <memory>

#include "data/state/reward/RewardData.h"
#include "modes/raid/shop/UIBaseRaidCard.h"

class UISkinCard;
enum class eCoinType;
struct ItemData;
struct SkinData;
struct TableSkinItemData;

// XML: as UIBaseRaidCard, a SkinCard, GoBuyButton and GoEquipNeedButton (the action OnEquipNeedClick).
class UIRaidShopSkinCard final : public UIBaseRaidCard {
public:
    void SetData(std::shared_ptr<::SkinData> skin);
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void OnBuyClick() override;
    void OnEquipNeedClick();
    void Buy();
    void LogSkinCount() const;

    std::shared_ptr<::SkinData> SkinItemData;
    const ::TableSkinItemData* TableSkinItemData = nullptr;
    eCoinType coinType{};
    RewardData rewardData;
    std::shared_ptr<ItemData> needItemDataData;
    Ref<UISkinCard> skinCard;
    Ref<Node> GoBuyButton, GoEquipNeedButton;
};
