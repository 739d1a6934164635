// The fairy's offer. Taking it for free runs the ok action, and taking it for a video the consume action.
#pragma once

#include <string>

#include "bignum/Infinite.h"
#include "data/state/booster/BoosterData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;

class UIFairyRewardPopup final : public UIBasePopup {
public:
    UIFairyRewardPopup* SetBoosterType(eFairyBoosterType boosterType, eFairyRewardType rewardType);
    UIFairyRewardPopup* SetGold(const Infinite& gold);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    std::string GetAbilityName() const;
    std::string GetAbilityEffectValue() const;
    void OnOkClick() { CloseThen(onOkCallback); }
    void OnAdsClick();

    Ref<Image> ImageIcon;
    Ref<Text> TextAbilityName, TextAbilityEffect;
    Ref<Node> ButtonOk, ButtonAds;
    eFairyBoosterType BoosterType = eFairyBoosterType::Gold;
    eFairyRewardType RewardType = eFairyRewardType::Free;
    Infinite RewardGold;
};
