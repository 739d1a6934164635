// The card inside the hero and raid package popups: the offer runs for its row's time from when it was first shown.
#pragma once

#include "shop/packages/UIStageShopBasePackageCard.h"

// What the timed package cards share: a countdown that is the package's own, and no slide.
class UITimedPackageCard : public UIStageShopBasePackageCard {
public:
    void OnRenewal() override { StartTimer(); }
    void OnPurchaseItem() override;
    TimeSpan GetTimerRemain() const override;
    float GetCoolTime() const override;
    // Whether the offer is still in time; nothing reads it.
    bool IsTimerEnd() const override;
};

// A hero's weapon or helmet of a grade, with extras. Without an item left to improve, weapon coins of that worth.
class UIHeroPackageCard final : public UITimedPackageCard {
public:
    void SetProductInfo() override;
    void OnPurchaseEnd() override;
};

// The package of a raid's field, offered in its lobby.
class UIRaidPackageCard final : public UITimedPackageCard {
public:
    void SetProductInfo() override;
    void OnPurchaseEnd() override;
};
