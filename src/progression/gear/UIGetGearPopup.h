// The gear that came out of a mystery box: a white flash, a turning halo and a gleam over the gear, with the offer
// of another box at the lower price.
#pragma once

#include <memory>

#include "engine/tweens/Tween.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
struct GearData;

class UIGetGearPopup final : public UIBasePopup {
public:
    UIGetGearPopup* SetData(std::shared_ptr<GearData> data);

    void OnEnter() override;
    void OnLeave() override;

    // What another box costs from here.
    static int DiscountPrice();

private:
    void Bind(Binder& bind) override;
    void OnPurchaseCard();

    Ref<Image> IconGear, haloImage, bgColor;
    Ref<Text> TextRate, TextInfo, TextPrice;
    Ref<Node> ButtonPurchase;
    int Price = 0;
    std::shared_ptr<GearData> gearData;
    Tween haloRotation, flashFade;
};
