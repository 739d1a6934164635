// The offer of the season's hero pass: what it gives, the time left to buy it, and the purchase, which the store
// answers. It is taken once a season, and is not offered in the season's last ten minutes.
#pragma once

#include <memory>
#include <vector>

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Text;
struct ShopHeroPassPackageData;
struct TableShopData;

// XML: titleTxt, info1Txt, info2Txt, TimeTxt, PurchaseBtn, Disable.
class UIHeroPassPurchasePopup final : public UIBasePopup {
public:
    static constexpr std::string_view TIMER_KEY = "HeroPassTimer";

    // Opens it on top, unless the pass is owned; a purchase then tells the bus OnPurchaseHeroPass.
    static void Offer();

    UIHeroPassPurchasePopup* SetData(std::shared_ptr<::ShopHeroPassPackageData> package);
    UIHeroPassPurchasePopup* OnPurchaseItem(Method::FunctionVoid callback);

    void Initialize() override;
    void OnEnter() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    void SetPurchasable(bool isOffered);
    void OnPurchaseClick();
    void OnPurchaseEnd();

    Method::FunctionVoid onPurchaseItem;
    std::shared_ptr<::ShopHeroPassPackageData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    std::vector<RewardData> rewardDatas;
    Ref<Text> titleTxt, info1Txt, info2Txt, TimeTxt;
    Ref<Button> PurchaseBtn;
    Ref<Node> Disable;
};
