// A package that the shop always offers, in turn with the others of its kind: once bought, its card shows a restock
// countdown, after which the next package that may still be bought takes its place.
#pragma once

#include "shop/packages/UIStageShopBasePackageCard.h"

struct ShopStaticPackageData;

// XML: restockInfoSceneObject, and optionally TxtRate, the mark of the best-value pack.
class UIStageShopStaticPackageCard final : public UIStageShopBasePackageCard {
public:
    void OnRenewal() override;
    void PopCard() override;
    void SetProductInfo() override;
    void StartTimer() override;
    void OnPurchaseItem() override;
    void TimerComplete() override;
    TimeSpan GetTimerRemain() const override;
    float GetCoolTime() const override;
    bool IsTimerEnd() const override;

    void SetIndex(int slot) { index = slot; }

private:
    void Bind(Binder& bind) override;
    void Restock();
    const ShopStaticPackageData& Package() const;

    static constexpr float delayInterval = 0.25f;
    int index = 0;
    Ref<Node> restockInfoSceneObject, TxtRate;
};
