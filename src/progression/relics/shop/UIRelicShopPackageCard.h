// The relic package of the day: three rewards from its row, on sale until midnight, after which another package takes
// its place.
#pragma once

#include "shop/packages/UIStageShopBasePackageCard.h"

class UIRelicShopPackageCard final : public UIStageShopBasePackageCard {
public:
    void OnEnter(std::shared_ptr<BaseShopPackageData> data) override;
    // The card stays where the popup put it.
    void OnRenewal() override {}
    // Counts down from now, whenever the shop is opened: the offer lasts to midnight, not from when it was first shown.
    void StartTimer() override;
    void OnPurchaseItem() override;
    // The popup takes the package of the day again, and renews.
    void OnPurchaseEnd() override;
    void SetProductInfo() override;
    TimeSpan GetTimerRemain() const override;
    float GetCoolTime() const override;
    // The offer ends with the day, never before it.
    bool IsTimerEnd() const override { return false; }

private:
    void LogRelicPack(std::string_view eventName) const;
};
