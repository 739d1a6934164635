// An offer of one package outside the shop's lists, opened from a button or an info object on another screen: its
// one or three rewards with their descriptions, and a button that buys it through the store.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
class UIRewardCard;
struct BaseShopPackageData;
struct TableShopData;

class UIProductInfoPopup final : public UIBasePopup {
public:
    UIProductInfoPopup* SetData(std::shared_ptr<BaseShopPackageData> data);
    UIProductInfoPopup* SetTitle(std::string text);
    // Runs once, after the package has been granted and its reveal has closed.
    UIProductInfoPopup* OnPurchaseItem(Method::FunctionVoid action);

    void Initialize() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    void OnPurchaseClick();

    std::shared_ptr<BaseShopPackageData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    std::vector<RewardData> rewardDatas;
    Ref<Node> GoOneCard, GoThreeCard;
    Ref<UIRewardCard> rewardCard;
    std::vector<Ref<UIRewardCard>> rewardThreeCards;
    Ref<Image> ImageBG;
    Ref<Text> TextTitle, TextDescription;
    std::string title;
    Method::FunctionVoid onPurchaseItem;
};
