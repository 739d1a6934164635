// The way to the jewels that every few watched videos earn, a few times a day. Its ok action grants them.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class Slider;
class Text;

class UIAdsRewardPopup final : public UIBasePopup {
public:
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    void CountDownToMidnight();
    void ShowProgress(int progress, int need);
    void OnRewardClick();

    Ref<Text> TextTitle, TextRound, TextJewelCount, TextCoolTime;
    Ref<Slider> SliderAdsCount;
    // The marks along the bar, each with its number below it.
    std::vector<Ref<Image>> ImageAdsCount;
    Ref<Image> ImageJewelBG;
    Ref<Button> ButtonReward;
    Ref<Node> ButtonCoolTime;
};
