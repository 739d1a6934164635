// The package that world progress brings: it stays on offer for its row's time, and when it is bought or its time is
// up it slides away for the next one.
#pragma once

#include "shop/packages/UIStageShopBasePackageCard.h"

class Image;

// XML: iconImage, GoNewIcon; ratioButton, the purchase button's width over its height.
class UIStageShopFloatingPackageCard final : public UIStageShopBasePackageCard {
public:
    void OnRenewal() override;
    void SetProductInfo() override;
    void OnPurchaseItem() override;
    void OnPurchaseEnd() override;
    void TimerComplete() override;
    TimeSpan GetTimerRemain() const override;
    float GetCoolTime() const override;
    bool IsTimerEnd() const override;

private:
    void Bind(Binder& bind) override;
    // Ends the offer of `gone`, and brings in the next floating package that is on offer.
    void Disappear(const std::shared_ptr<BaseShopPackageData>& gone);

    Ref<Image> iconImage;
    Ref<Node> GoNewIcon;
    float ratioButton = 3;
    std::shared_ptr<BaseShopPackageData> bought;
};
