// The gold-gear token. It sums the running boosts into the rate that gold income uses, so it works while hidden too.
#pragma once

#include <memory>

#include "flow/unlock/UIContentIcon.h"

class Image;
class Text;
struct GearBoosterData;

class UIStageStateWorldToken final : public UIContentIcon {
public:
    UIStageStateWorldToken() : UIContentIcon(eContentUnlock::GoldGear) {}

    void OnRenewal();
    bool IsContentUnlockable() const override;

private:
    void Bind(Binder& bind) override;
    void ShowIdle();
    void CountDown(std::shared_ptr<const GearBoosterData> booster);
    Routine TurnIcon();
    void OnTokenClick();

    Ref<Image> gearIcon;
    Ref<Text> gearTxt, timeTxt;
    Ref<Node> textObj;
    bool isTurning = false;
};
