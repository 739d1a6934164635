/*
 * Reveals a list of rewards one after another. SetRewards stores the list and rewinds it; Show,
 * reached through OnRenewal or Next, hands the current reward to the derived class's SetProduct,
 * advances the index and plays the frame's animation. That animation's event opens the way for the
 * next tap, and after the last reward Next runs onComplete and closes the popup.
 * UIAlertRewardPopup stands apart: it is an alert that only adds a reward card.
 */
#include "ui/framework/popups/UIRewardEffectPopup.h"

#include "TableKeys/Sound.h"
#include "core/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "shop/packages/UIStageShopPackageProductInfo.h"
#include "ui/framework/popups/UIRewardCard.h"

REGISTER_COMPONENT(UIRewardEffectPopup);
REGISTER_COMPONENT(UIItemPackageEffectPopup);
REGISTER_COMPONENT(UIAlertRewardPopup);

namespace {
constexpr float kHaloTurnSeconds = 10;
constexpr int kSpecialPackageType = 4;
}  // namespace

UIRevealPopup* UIRevealPopup::OnComplete(Method::FunctionVoid action) {
    onComplete = std::move(action);
    return this;
}

void UIRevealPopup::Initialize() {
    UIBasePopup::Initialize();
    // A popup closed by the back key still holds its action, which must not run for the next user
    // of the pooled popup.
    onComplete = nullptr;
}

void UIRevealPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ImageHalo", haloImage);
    bind.Field("TextDescription", descriptionText);
    bind.Action("SetSkipable", &UIRevealPopup::SetSkipable);
    bind.Action("Next", &UIRevealPopup::Next);
}

void UIRevealPopup::SetRewards(std::vector<RewardData> rewards) {
    datas = std::move(rewards);
    indexCurrentProduct = 0;
    isSkipable = false;
}

void UIRevealPopup::Show() {
    // With no reward left, or an empty list, no animation plays to send the event, so the tap is
    // allowed directly and Next can finish.
    if (Util::OutOfRange(indexCurrentProduct, datas)) return SetSkipable();
    SetProduct(datas[indexCurrentProduct], indexCurrentProduct);
    // From here the index names the next reward, which is what Next tests. With two rewards it is
    // 1 after the first Show and 2 after the second, so the tap after that closes.
    ++indexCurrentProduct;
    isSkipable = false;
    AnimatorMainFrame->Play("Show");
}

void UIRevealPopup::Next() {
    if (!isSkipable) return;
    if (!Util::OutOfRange(indexCurrentProduct, datas)) return Show();
    // Taken out of its field before it runs: a close-locked popup stays open after this, and
    // another tap must not run the action again.
    if (onComplete) std::exchange(onComplete, nullptr)();
    ClosePopup();
}

// Returns the concrete type so that SetDescription can follow in the chain. OnComplete returns the
// base type, so it goes after both.
UIRewardEffectPopup* UIRewardEffectPopup::SetData(std::vector<RewardData> rewards) {
    SetRewards(std::move(rewards));
    return this;
}

UIRewardEffectPopup* UIRewardEffectPopup::SetDescription(std::vector<std::string> texts) {
    descriptions = std::move(texts);
    return this;
}

void UIRewardEffectPopup::Initialize() {
    UIRevealPopup::Initialize();
    descriptions.clear();
}

void UIRewardEffectPopup::OnEnter() {
    UIRevealPopup::OnEnter();
    // One full turn per loop at an even 36 degrees a second, so the start of a new loop does not
    // show.
    haloRotation = Tweens::Rotate(haloImage->GetNode(), 360, kHaloTurnSeconds)
                       .SetRelative()
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::kForever);
}

void UIRewardEffectPopup::OnLeave() {
    UIRevealPopup::OnLeave();
    // The rotation loops forever and would otherwise go on after the popup is back in the pool.
    haloRotation.Kill();
}

void UIRewardEffectPopup::Bind(Binder& bind) {
    UIRevealPopup::Bind(bind);
    bind.Field("RewardCard", rewardCard);
}

void UIRewardEffectPopup::SetProduct(const RewardData& reward, int index) {
    SoundManager::OnPlay(TableKeys::Sound_SFXShop5);
    rewardCard->OnEnter(reward);
    // With two texts and three rewards, indexes 0 and 1 take the texts and index 2 falls back to
    // the localized description.
    descriptionText->SetText(Util::OutOfRange(index, descriptions) ? LocalizeManager::LocalizeDescription(reward)
                                                                   : descriptions[index]);
}

UIItemPackageEffectPopup* UIItemPackageEffectPopup::SetData(std::vector<RewardData> rewards) {
    SetRewards(std::move(rewards));
    return this;
}

UIItemPackageEffectPopup* UIItemPackageEffectPopup::SetPackage(int packageType) {
    // The layout must supply two colors, as at throws on a missing index.
    haloImage->SetColor(colors.at(packageType == kSpecialPackageType ? 1 : 0));
    return this;
}

void UIItemPackageEffectPopup::Bind(Binder& bind) {
    UIRevealPopup::Bind(bind);
    bind.Field("ProductInfo", productInfo);
    bind.Value("colors", colors);
}

void UIItemPackageEffectPopup::SetProduct(const RewardData& reward, int /*index*/) {
    productInfo->SetProduct(reward);
    descriptionText->SetText(LocalizeManager::LocalizeDescription(reward));
}

// Draws the reward at once, where the reveal popups only store their list.
UIAlertRewardPopup* UIAlertRewardPopup::SetData(const RewardData& reward) {
    RewardCard->OnEnter(reward);
    return this;
}

void UIAlertRewardPopup::Bind(Binder& bind) {
    UIAlertPopup::Bind(bind);
    bind.Field("RewardCard", RewardCard);
}
