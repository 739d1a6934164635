// The vacation package: more medals from every vacation, more time travels a day, and jewels. Taking it goes through
// the store; its yes grants the rewards at once and saves, and the reveal follows. Its button reads "Get", as every
// package's does: what it costs is for the store's own sheet to say, which a real store's does with its price.
#pragma once

#include <memory>
#include <vector>

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Text;
struct ShopData;
struct ShopStaticPackageData;
struct TableShopData;

class UIVacationPackagePopup final : public UIBasePopup {
public:
    UIVacationPackagePopup* SetData(std::shared_ptr<ShopStaticPackageData> package);
    UIVacationPackagePopup* OnPurchaseItem(Method::FunctionVoid callback);

    void OnEnter() override;
    // The grant, in the store's yes, once: a package no longer for sale grants nothing.
    void OnPurchaseItem();
    void OnPurchaseClick();

private:
    void Bind(Binder& bind) override;
    // Hands the bought offer on and closes it, however its reveal ends.
    PopupAction OnRevealClosed();

    std::shared_ptr<ShopStaticPackageData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    std::vector<RewardData> rewardDatas;

    Ref<Text> medalTxt, timeTxt, valueTxt, costTxt;
    Method::FunctionVoid onPurchaseItem;
};
