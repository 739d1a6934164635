// The jewel mine that the jewel training runs: its mined jewels against the slots, the time to the next one, and the
// two ways to collect them, free or doubled by a video. The popup only shows and animates; its opener's callbacks
// hand the jewels over and empty the mine.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class Slider;
class Text;
struct TrainingJewelData;

class UIJewelMinePopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    void OnEventTime(double seconds);
    void OnOkClick();
    void OnAdsClick();
    // One jewel flies to the counter for each one mined, whatever the callback then pays.
    void EndDramatic(Vec2 startPosition) const;

    std::shared_ptr<::TrainingJewelData> TrainingJewelData;
    std::vector<Ref<Image>> ImageJewels;
    Ref<Text> TextTitle, TextCoolTime, TextCount;
    Ref<Slider> SliderCoolTime;
    Ref<Button> ButtonReward, ButtonRewardAds;
};
