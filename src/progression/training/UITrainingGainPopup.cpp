/*
 * Shows a gained training as a timed reveal that stays locked until its buttons appear. Initialize
 * hides what an earlier use of the pooled popup may have left visible, OnEnter locks closing, and
 * OnRenewal fills the texts and starts the reveal. OK and a watched video both end in Finish,
 * differing in the callback they run. Leaving stops the reveal and sends the training's icon
 * flying.
 */
#include "progression/training/UITrainingGainPopup.h"

#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/training/TrainingData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "progression/training/UITrainingCard.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"
#include "ui/screens/main/RewardFlight.h"

REGISTER_COMPONENT(UITrainingGainPopup);

namespace {
constexpr float kCheerSeconds = 1.3f;
constexpr float kLineSeconds = 0.35f;
// Icons in the flight, not jewels earned: the number stays 10 whatever the reward is.
constexpr int kJewelIcons = 10;
constexpr Vec2 kIconSize{250};
constexpr float kIconReturnSpeed = 0.8f;
constexpr float kIconLastScale = 0.5f;
}  // namespace

void UITrainingGainPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("ImageTrainingIcon", ImageTrainingIcon);
    bind.Field("TextTrainingName", TextTrainingName);
    bind.Field("UIITDesc", UIITDesc);
    bind.Field("UIITReward", UIITReward);
    bind.Field("GoGainFrame", GoGainFrame);
    bind.Field("GoButtonRow", GoButtonRow);
    bind.Action("OnOkClick", &UITrainingGainPopup::OnOkClick);
    bind.Action("OnAdsClick", &UITrainingGainPopup::OnAdsClick);
}

// The card must be set before OnRenewal, which takes the table row from it and closes the popup
// when there is no card.
UITrainingGainPopup* UITrainingGainPopup::SetTrainingData(UITrainingCard* card) {
    TrainingCard = card;
    return this;
}

void UITrainingGainPopup::Initialize() {
    UIBasePopup::Initialize();
    // A reveal left from an earlier use would otherwise go on switching frames on after they are
    // hidden here.
    KillRoutines();
    UIITDesc->Inits();
    UIITReward->Inits();
    GoGainFrame->SetActive(false);
    AnimatorMainFrame->SetActive(false);
    GoButtonRow->SetActive(false);
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_Training_Impression));
}

// Only locks: the reveal shows the frames itself.
void UITrainingGainPopup::OnEnter() {
    SetCloseLock(true);
}

void UITrainingGainPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    data = TrainingCard ? TrainingCard->TableTrainingData : nullptr;
    if (!data) {
        // OnEnter has locked closing, so the lock is lifted before the popup closes itself.
        SetCloseLock(false);
        return ClosePopup();
    }
    ImageTrainingIcon->SetSprite(data->spriteIconName);
    TextTrainingName->SetLabel(data->nameKey);
    UIITDesc->SetLabel(data->effectNameKey);
    UIITReward->SetText(Format("X {0}", data->gainRewardJewel));
    UIITDesc->SetShow();
    UIITReward->SetShow();
    Rerun(CorAnim(), "Reveal");
}

// Cheer, frame, lines, then buttons. If both lines play, the buttons appear after 1.3 + 0.35 + 2 x
// 0.35 + 0.35 = 2.7 seconds; if neither does, after 2.0.
Routine UITrainingGainPopup::CorAnim() {
    SkeletonView->SetAnimation("hero", false);
    GoGainFrame->SetActive(true);
    co_await Seconds(kCheerSeconds);
    SkeletonView->SetAnimation("hero2", true);
    AnimatorMainFrame->SetActive(true);
    co_await Seconds(kLineSeconds);
    for (UIItemIconNText* line : {UIITDesc.Get(), UIITReward.Get()}) {
        // A line that reports nothing to play costs no pause.
        if (line->Dramatic()) co_await Seconds(kLineSeconds);
    }
    co_await Seconds(kLineSeconds);
    GoButtonRow->SetActive(true);
    // Unlocked last, together with the buttons, so the reveal can't be cut short by closing.
    SetCloseLock(false);
}

void UITrainingGainPopup::OnOkClick() {
    Finish(onOkCallback);
}

void UITrainingGainPopup::OnAdsClick() {
    // The popup is pooled: by the end of the video this one may be showing another gain.
    const auto onWatched = [popup = Ref(this), card = TrainingCard] {
        if (popup && popup->ActiveSelf() && popup->TrainingCard == card) popup->Finish(popup->onConsumCallback);
    };
    AdsManager::Instance()->ShowRewardVideoAds(onWatched, TableKeys::LogEvent_AD_Training_Watch);
}

void UITrainingGainPopup::Finish(PopupAction& action) {
    // The row's position is taken before closing, so the jewels start from where the buttons
    // stood.
    const Vec2 start = GoButtonRow->Position();
    SetCloseLock(false);
    CloseThen(action);
    EndDramatic(start);
}

void UITrainingGainPopup::EndDramatic(Vec2 startPosition) {
    RewardFlight().FlyJewels(kJewelIcons, startPosition);
}

void UITrainingGainPopup::OnLeave() {
    UIBasePopup::OnLeave();
    KillRoutines();
    // The gain frame is switched on as the reveal starts. A popup that closed for lack of data
    // never showed it and has no icon to send.
    if (!TrainingCard || !GoGainFrame->ActiveSelf()) return;
    UIParticleManager::SpawnAndDramaticImage(UIParticleManager::ImagePool(), ImageTrainingIcon->GetSprite(),
                                             TrainingCard->ImageIcon->GetNode()->Position(),
                                             ImageTrainingIcon->GetNode()->Position(), true)
        ->SetStartImageSize(kIconSize)
        ->SetSpeed(kIconReturnSpeed)
        ->SetLastScale(kIconLastScale)
        ->OnBuild();
}
