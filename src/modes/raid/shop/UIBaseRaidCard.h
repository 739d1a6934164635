// What the raid shop's cards share: a price in one currency, a sold-out mark, and a buy button.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
enum class eCoinType;
struct RewardData;

// XML: TextPrice, ImagePriceType and GoSoldout; the action OnBuyClick.
class UIBaseRaidCard : public Component {
public:
    void OnEnter() { OnRenewal(); }
    virtual void OnRenewal() = 0;

protected:
    void Bind(Binder& bind) override;
    virtual void OnBuyClick() = 0;
    void ShowPrice(eCoinType coin, std::string_view price);
    // Asks before a purchase, showing what it buys.
    static void Ask(const RewardData& reward, PopupAction onYes);
    // Reveals what was bought and tells the open shop and whoever shows the goods.
    static void AfterPurchase(const RewardData& reward);

    Ref<Node> GoSoldout;

private:
    Ref<Text> TextPrice;
    Ref<Image> ImagePriceType;
};
