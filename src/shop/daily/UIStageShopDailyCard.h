// One daily deal: an item of a grade, merge stones or a currency, for jewels, perhaps at a discount. Bought, it stays
// under a cover until the next day's deals.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
class UIItemCard;
struct RewardData;
struct ShopDailyData;
struct TableShopDailyData;

class UIStageShopDailyCard final : public Component {
public:
    void OnEnter(std::shared_ptr<::ShopDailyData> data);
    void OnRenewal();

    // What the deal gives.
    static RewardData RewardOf(const ::ShopDailyData& offer, const ::TableShopDailyData& row);

private:
    void Bind(Binder& bind) override;
    void OnBuyClick();
    // Pays and grants the deal asked about, unless midnight has put another in its place or the jewels ran short.
    void Grant(const std::shared_ptr<::ShopDailyData>& asked);

    std::shared_ptr<::ShopDailyData> ShopData;
    const ::TableShopDailyData* TableShopData = nullptr;
    Ref<Image> ImageIcon;
    Ref<Text> TextName, TextNormalPrice, TextDiscountTitle, TextDiscountPrice, TextDiscountPricePer;
    Ref<UIItemCard> ItemCard;
    Ref<Node> GoButtonNormalPrice, GoButtonDiscountPrice, GoDisable;
};
