// Offers a video for the gold and production boosters, which start and run together; and the popup that confirms them.
#pragma once

#include "engine/base/Color.h"
#include "ui/framework/popups/UISuccessBanner.h"

class Button;
class Image;
class Text;

class UIBoosterPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    void UpdateText();
    void CheckBooster();
    void ShowTimeLeft(float seconds);
    void OnBoosterClick();
    void SetBoosterOn();
    Routine FadeHighlight();

    Ref<Image> TimeFillImg, TimeNextFillImg, AdIcon, Effect;
    Ref<Text> TimeTxt, InfoTxt, BtnTxt;
    Ref<Button> AdBtn;
    // The colours of the offered time: at rest, and just after a grant has changed it.
    Color infoColor, btnColor, highlightColor;
    float highlight = 0;
    // The whole seconds of the booster's time last shown.
    static constexpr int kNothingShown = -1;
    int shownSeconds = kNothingShown;
};

class UIBoosterSuccess final : public UISuccessBanner {
public:
    void OnLeave() override;
};
