// One jewel offer of the shop: a pack that the store sells, or a handful paid for by a video, with a cool-down and a
// daily limit. The jewels fly from the card to the top bar.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class UIPackageCard;
struct ShopData;
struct TableShopData;

class UIStageShopJewelCard final : public Component {
public:
    static constexpr std::string_view KeyTimerADJewel = "ADJewel";

    // `timerKey` names the video countdown of the frame that holds the card.
    void OnEnter(std::shared_ptr<ShopData> data, std::string timerKey);
    void OnRenewal();
    void OnLeave();

private:
    void Bind(Binder& bind) override;
    void SetADJewel();
    void OnPurchaseClick();
    void PurchaseJewel();
    void SetButtonEnabled(bool isEnabled);

    std::shared_ptr<::ShopData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    std::string timerKey;
    Ref<Text> TextName, TextRewardCount, TextAD, TextDailyLimit;
    Ref<Image> ImageIcon;
    Ref<UIPackageCard> packageCard;
    Ref<Node> SceneObjectPrice, SceneObjectPriceAD, SceneObjectPanelDiable;
    Ref<Button> ButtonPurchase;
    bool isJewelPackage = false;
    bool isAD = false;
};
