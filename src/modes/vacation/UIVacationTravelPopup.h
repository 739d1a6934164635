// Time travel: the vacation's medals without giving up the stage. Shows the travels left today and the price (free
// with the package's own travels), or a countdown to midnight once none is left.
#pragma once

#include <string>

#include "ui/framework/popups/UIBasePopup.h"

class Text;

// The ok callback runs when the fade covers the screen; it must pay for the travel (TimeTravel::Pay) in the same step
// as it grants it, so that a quit between the two cannot keep one without the other.
class UIVacationTravelPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;
    bool IsCloseLock() const override { return isTravelling || UIBasePopup::IsCloseLock(); }

private:
    void Bind(Binder& bind) override;
    void OnOkClick();
    void CountDownToMidnight();
    Routine RenewSoon();

    Ref<Text> TextDesc3, TextTitleFree, TextTitlePrice, TextPrice, TextCoolTime;
    Ref<Node> GoButtonFree, GoButtonPrice, GoHide;
    std::string travelTimerKey = "TravelTimerKey";
    bool isTravelling = false;
};
