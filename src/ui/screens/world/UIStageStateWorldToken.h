// The gold-gear token: the rate that the running boosts give gold income, the time of the one that ends first, and the
// way into the gear popup. The rate itself is the records', not the token's (GearBoosterDataExtensions::GetGearRate).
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
