// The offer of the endless gold gear, from the gear screens: what it adds, and a button that buys it through the
// store.
#pragma once

#include <memory>
#include <vector>

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Text;
struct BaseShopPackageData;
struct TableShopData;

class UIGearUnlimitPopup final : public UIBasePopup {
public:
    UIGearUnlimitPopup* SetData(std::shared_ptr<BaseShopPackageData> data);
    // Runs once, after the gear has been granted and its reveal has closed.
    UIGearUnlimitPopup* OnPurchaseItem(Method::FunctionVoid action);

    void Initialize() override;
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;
    void OnPurchaseClick();

    Ref<Text> valueTxt;
    std::shared_ptr<BaseShopPackageData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    std::vector<RewardData> rewardDatas;
    Method::FunctionVoid onPurchaseItem;
};
