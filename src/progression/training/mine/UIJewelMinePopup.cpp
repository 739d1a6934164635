/*
 * Draws the mine from the count and time stamp in the user data, and keeps the picture moving
 * while the popup is open. OnEnter starts a looping timer whose event updates the mine and redraws
 * it through OnRenewal; OnLeave stops that timer. Both buttons start the jewel flight and then
 * close with the opener's callback. Without jewel training data no timer runs and nothing is
 * filled in.
 */
#include "progression/training/mine/UIJewelMinePopup.h"

#include <algorithm>

#include "TableKeys/Localize.h"
#include "TableKeys/Training.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/training/TrainingData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/ads/AdsManager.h"
#include "ui/screens/main/RewardFlight.h"

REGISTER_COMPONENT(UIJewelMinePopup);

using namespace TableKeys;
using namespace GameData_TrainingJewelData_Extensions;

namespace {

constexpr std::string_view kEmptySlot = "ui_276";
constexpr std::string_view kMinedSlot = "ui_61";
// The jewels burst out over the popup, above the counter bar that it covers.
constexpr RewardFlight kFlight{
    .iconSize = 100, .sortingOrder = SortingOrder::kIconsOverPopups, .isFollow = false, .isPerformanceMode = true};

}  // namespace

void UIJewelMinePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ImageJewels", ImageJewels);
    bind.Field("TextTitle", TextTitle);
    bind.Field("SliderCoolTime", SliderCoolTime);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Field("TextCount", TextCount);
    bind.Field("ButtonReward", ButtonReward);
    bind.Field("ButtonRewardAds", ButtonRewardAds);
    bind.Action("OnOkClick", &UIJewelMinePopup::OnOkClick);
    bind.Action("OnAdsClick", &UIJewelMinePopup::OnAdsClick);
}

void UIJewelMinePopup::OnEnter() {
    UIBasePopup::OnEnter();
    // The leading :: is needed because the member of the same name hides the type. The cast yields
    // null for a missing entry as well as for one of another type.
    TrainingJewelData = std::dynamic_pointer_cast<::TrainingJewelData>(
        DataManager::GameData().GetTrainingData(Training_Jewel_350030009));
    // OnRenewal only ever switches images on, so those beyond the slot count stay hidden because
    // of this loop.
    for (const auto& jewel : ImageJewels) jewel->GetNode()->SetActive(false);
    if (!TrainingJewelData) return;

    UpdateJewelMine(*TrainingJewelData);
    // A full mine has nothing to count down to, so it gets no timer.
    if (DataManager::UserData().mineJewel >= TrainingJewelData->mineSlot) return;

    // The countdown runs from the stamp, so the bar stands where the mine stands, and each lap mines one jewel.
    TimerManager::Instance()
        ->SetTimerRealtime(TrainingJewelData->Key, DataManager::UserData().mineJewelDataTime,
                           TrainingJewelData->mineSecond)
        ->SetLoop(eTimerLoopType::Loop, Timer::kEndless)
        ->AddEvent({this, &UIJewelMinePopup::OnEventTime})
        ->OnBuild();
}

void UIJewelMinePopup::OnEventTime(double /*seconds*/) {
    // No null check is needed here: the timer is only started after OnEnter has made sure of the
    // data.
    UpdateJewelMine(*TrainingJewelData);
    OnRenewal();
}

void UIJewelMinePopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    if (!TrainingJewelData) return;
    const UserData& user = DataManager::UserData();
    const int mined = user.mineJewel;
    const int slots = TrainingJewelData->mineSlot;

    TextTitle->SetText(Format(LocalizeManager::Localize(Localize_Popup34), TrainingJewelData->level));
    TextCount->SetText(Format("{0} / {1}", mined, slots));
    if (mined >= slots) {
        SliderCoolTime->SetValue(1);
        TextCoolTime->SetText("");
        NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldJewelMiner, eNoticeIconType::WorldTab});
    } else {
        const double period = TrainingJewelData->mineSecond;
        // The clamp covers a redraw that comes after the period has run out. With a period of 600
        // seconds and 150 gone, 450 remain: the bar stands at 1 - 450 / 600 = 0.25 and the text
        // reads 07:30.
        const TimeSpan remaining =
            TimeSpan::FromSeconds(std::max(0.0, period - (UtilTime::Now() - user.mineJewelDataTime).TotalSeconds()));
        // A period of zero would divide by zero, so the bar is shown full instead.
        SliderCoolTime->SetValue(period > 0 ? static_cast<float>(1 - remaining.TotalSeconds() / period) : 1);
        TextCoolTime->SetText(Format("{0:00}:{1:00}", remaining.Minutes(), remaining.Seconds()));
    }
    ButtonReward->SetInteractable(mined > 0);
    ButtonRewardAds->SetInteractable(mined > 0);

    // Bounded by both counts, since the table may grant more slots than the popup has images.
    for (int i = 0; i < slots && i < std::ssize(ImageJewels); ++i) {
        ImageJewels[i]->GetNode()->SetActive(true);
        // Image i stands for jewel i + 1: with 2 mined, images 0 and 1 are filled and the rest are
        // empty.
        ImageJewels[i]->SetSprite(mined < i + 1 ? kEmptySlot : kMinedSlot);
    }
}

void UIJewelMinePopup::OnLeave() {
    UIBasePopup::OnLeave();
    if (TrainingJewelData) TimerManager::Instance()->StopTimer(TrainingJewelData->Key);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldMapTab);
}

void UIJewelMinePopup::OnOkClick() {
    // The flight goes first because it reads the mined count, which the callback sets to 0.
    EndDramatic(ButtonReward->GetNode()->Position());
    CloseThen(onOkCallback);
}

void UIJewelMinePopup::OnAdsClick() {
    // Flight, closing and payout all wait in the callback, so the tap alone changes nothing in the
    // mine.
    AdsManager::Instance()->ShowRewardVideoAds([this] {
        EndDramatic(ButtonRewardAds->GetNode()->Position());
        CloseThen(onConsumCallback);
    });
}

void UIJewelMinePopup::EndDramatic(Vec2 startPosition) const {
    const int mined = DataManager::UserData().mineJewel;
    if (mined > 0) kFlight.FlyJewels(mined, startPosition);
}
