// The package of jewels that also makes every video free for some days. No screen shows it yet; a screen binds it
// with OnEnter.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct ShopAdsSkipPackageData;
struct TableShopData;

class UIStageShopJewelAdsSkipPackageCard final : public Component {
public:
    void OnEnter(std::shared_ptr<ShopAdsSkipPackageData> package);
    void OnRenewal();
    void OnLeave();
    // 0 while it does not show.
    float GetHeight() const;

private:
    void Bind(Binder& bind) override;
    void OnPurchaseClick();
    void Grant();

    std::shared_ptr<::ShopAdsSkipPackageData> ShopAdsSkipPackageData;
    const ::TableShopData* TableShopData = nullptr;
    Ref<Text> TextTitle, TextProduct1, TextCoolTime, TextDurationProduct, TextDurationPurchased;
    Ref<Image> ImageProduct1;
    Ref<Node> GoCoolTimeFrame;
    Ref<Button> ButtonFrame;
};
