// Popups that reveal, one tap at a time, rewards that have been granted already.
#pragma once

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "engine/base/Color.h"
#include "engine/tweens/Tween.h"
#include "ui/framework/popups/UIAlertPopup.h"

class UIRewardCard;
class UIStageShopPackageProductInfo;

// XML: the frame's state "Show" allows the next tap with the event SetSkipable; a tap calls Next.
class UIRevealPopup : public UIBasePopup {
public:
    // Runs after the last reward, before the popup closes. The back key skips it.
    UIRevealPopup* OnComplete(Method::FunctionVoid action);

    void Initialize() override;
    void OnRenewal() override { Show(); }

protected:
    void Bind(Binder& bind) override;
    void SetRewards(std::vector<RewardData> rewards);
    virtual void SetProduct(const RewardData& reward, int index) = 0;

    Ref<Image> haloImage;
    Ref<Text> descriptionText;

private:
    void Show();
    void Next();
    void SetSkipable() { isSkipable = true; }

    Method::FunctionVoid onComplete;
    std::vector<RewardData> datas;
    int indexCurrentProduct = 0;
    bool isSkipable = false;
};

class UIRewardEffectPopup final : public UIRevealPopup {
public:
    UIRewardEffectPopup* SetData(std::vector<RewardData> rewards);
    // In place of the usual descriptions of the first rewards.
    UIRewardEffectPopup* SetDescription(std::vector<std::string> texts);

    void Initialize() override;
    void OnEnter() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    void SetProduct(const RewardData& reward, int index) override;

    Ref<UIRewardCard> rewardCard;
    std::vector<std::string> descriptions;
    Tween haloRotation;
};

// For the products of a package. XML: colors, the halo's for an ordinary and for a special package.
class UIItemPackageEffectPopup final : public UIRevealPopup {
public:
    UIItemPackageEffectPopup* SetData(std::vector<RewardData> rewards);
    UIItemPackageEffectPopup* SetPackage(int packageType);

private:
    void Bind(Binder& bind) override;
    void SetProduct(const RewardData& reward, int index) override;

    Ref<UIStageShopPackageProductInfo> productInfo;
    std::vector<Color> colors;
};

// An alert that shows one reward.
class UIAlertRewardPopup final : public UIAlertPopup {
public:
    UIAlertRewardPopup* SetData(const RewardData& reward);

private:
    void Bind(Binder& bind) override;

    Ref<UIRewardCard> RewardCard;
};
