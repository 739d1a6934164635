// One gold ticket of the shop: the gold of some hours of battle, paid with a held ticket of its kind, else jewels.
#pragma once

#include <memory>

#include "bignum/Infinite.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct ShopData;
struct TableShopData;

class UIStageShopTimeTicketCard final : public Component {
public:
    void OnEnter(std::shared_ptr<ShopData> data);
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void OnPurchaseClick();
    void ConsumContent();
    Routine GoldEffect();

    std::shared_ptr<::ShopData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    Ref<Text> TextName, TextPrice, TextBonusPrice;
    Ref<Image> ImageIcon;
    Ref<Node> GoPrice, GoBonusPrice;
    Infinite rewardInfinite;
};
