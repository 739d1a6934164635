// The package that removes every video for good, shown above the jewel offers until it is bought.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
struct ShopAdsSkipPackageData;
struct TableShopData;

class UIStageShopCompleteAdsSkipPackageCard final : public Component {
public:
    void OnEnter(std::shared_ptr<ShopAdsSkipPackageData> package);
    void OnRenewal();
    // 0 while it does not show.
    float GetHeight() const;

private:
    void Bind(Binder& bind) override;
    void OnPurchaseClick();
    void Grant();

    std::shared_ptr<::ShopAdsSkipPackageData> ShopAdsSkipPackageData;
    const ::TableShopData* TableShopData = nullptr;
    Ref<Image> ImageProduct;
};
