// Asks whether to go on vacation: the stage given up, the medals and the starting gold it brings, and the three ways
// to take it (free, with a video for a tenth more, or as time travel without the reset, from the second vacation on).
#pragma once

#include <cstdint>

#include "core/Method.h"
#include "ui/framework/popups/UIBasePopup.h"

class Text;

class UIVacationPopup final : public UIBasePopup {
public:
    UIVacationPopup* SetRewardMedal(std::uint64_t rewardMedal, std::uint64_t bonus);
    UIVacationPopup* OnTravelCallback(Method::FunctionTemplate<UIVacationPopup*> callback);

    void Initialize() override;
    void OnRenewal() override;

    std::uint64_t medal = 0;
    std::uint64_t bonusMedal = 0;

private:
    void Bind(Binder& bind) override;
    void OnOkClick();
    void OnAdsClick();
    void OnTravelClick();

    Method::FunctionTemplate<UIVacationPopup*> onTravelCallback;
    Ref<Text> TextStage, TextMedal, TextStartGold, TextPackage;
    Ref<Node> infoRectTransform, ButtonTravel, GoAdsInfo;
    float frameHeight = 0;
};
