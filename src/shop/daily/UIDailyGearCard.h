// One gold gear of the day in the shop, for jewels. Bought, it stays under a cover until the next day's gears.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
struct ShopDailyGearData;

class UIDailyGearCard final : public Component {
public:
    UIDailyGearCard* SetData(std::shared_ptr<ShopDailyGearData> data);
    void OnEnter();
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void OnPurchaseCard();
    // Pays and grants the gear asked about, unless midnight has put another in its place or the jewels ran short.
    void Grant(const std::shared_ptr<ShopDailyGearData>& asked);

    Ref<Image> gearIcon;
    Ref<Text> rateTxt, timeTxt, priceTxt;
    Ref<Node> Disable;
    std::shared_ptr<ShopDailyGearData> shopData;
};
