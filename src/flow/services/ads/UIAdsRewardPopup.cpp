/*
 * Shows how far the player is towards the next jewel reward and how many rounds the day still
 * allows. OnRenewal derives everything from the two counters in the user data and the define
 * table, so it can be called again whenever these change. When the day's rounds are used up, the
 * reward button gives way to a countdown, whose end resets the round counter and renews the popup.
 * Claiming closes the popup through its ok action.
 */
#include "flow/services/ads/UIAdsRewardPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/CountdownText.h"
#include "ui/screens/main/RewardFlight.h"

REGISTER_COMPONENT(UIAdsRewardPopup);

using namespace TableKeys;

namespace {

constexpr std::string_view kTimerKey = "RVReward";
constexpr Color kReachedColor = Color::Hex(0xff17c0);
// The number of icons in the flight, separate from the jewel amount, which comes from the define
// table.
constexpr int kJewelIcons = 30;

}  // namespace

void UIAdsRewardPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextRound", TextRound);
    bind.Field("TextJewelCount", TextJewelCount);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Field("SliderAdsCount", SliderAdsCount);
    bind.Field("ImageAdsCount", ImageAdsCount);
    bind.Field("ImageJewelBG", ImageJewelBG);
    bind.Field("ButtonReward", ButtonReward);
    bind.Field("ButtonCoolTime", ButtonCoolTime);
    bind.Action("OnRewardClick", &UIAdsRewardPopup::OnRewardClick);
}

void UIAdsRewardPopup::OnRenewal() {
    const UserData& user = DataManager::UserData();
    const float perDay = DataManager::GetDefineValue(Define_RVREWARD_MAXCOUNT);
    const int need = DataManager::GetDefineInt(Define_RVREWARD_WATCHCOUNT);
    const double round = user.rvRewardCount + 1.0;
    // The round is the one now being played for. With 3 a day and 2 claimed it is 3 and still
    // open; after the third claim it is 4, and the day is done.
    const bool isDayDone = perDay < round;
    // A finished day shows a full bar, whatever the watch counter holds.
    const int progress = isDayDone ? need : user.rvWatchCount;

    TextTitle->SetText(Format(LocalizeManager::Localize(Localize_Popup57), perDay));
    TextRound->SetText(Format(LocalizeManager::Localize(isDayDone ? Localize_Popup59 : Localize_Popup58), round));
    TextJewelCount->SetText(Format("+{0}", DataManager::GetDefineInt(Define_RVREWARD_JEWEL)));
    ImageJewelBG->SetSprite(progress < need ? "ui_177" : "ui_179");
    ImageJewelBG->SetNativeSize();
    ButtonCoolTime->SetActive(isDayDone);
    ButtonReward->SetActive(!isDayDone);
    ButtonReward->SetInteractable(progress >= need);
    ShowProgress(progress, need);
    if (isDayDone) CountDownToMidnight();
}

void UIAdsRewardPopup::ShowProgress(int progress, int need) {
    const auto shareOf = [need](int count) {
        return static_cast<float>(count) / static_cast<float>(std::max(need, 1));
    };
    SliderAdsCount->SetValue(shareOf(progress));
    // Marks stand at i / need, and those from need on are hidden. With need 5 and progress 2,
    // marks 0 to 4 sit at 0, 0.2, 0.4, 0.6 and 0.8; marks 0 to 2 are coloured, and the bar ends at
    // mark 2.
    for (int i = 0; i < std::ssize(ImageAdsCount); ++i) {
        Node* mark = ImageAdsCount[i]->GetNode();
        Text* number = mark->GetComponentInChildren<Text>();
        const Color color = i <= progress ? kReachedColor : Color();
        mark->SetActive(i < need);
        mark->SetAnchors({shareOf(i), 0.5f}, {shareOf(i), 0.5f});
        ImageAdsCount[i]->SetColor(color);
        number->SetColor(color);
        number->SetText(ToText(i));
    }
}

void UIAdsRewardPopup::CountDownToMidnight() {
    // Read once at the start; the event below subtracts the elapsed time from this fixed value.
    const double seconds = GameData_User_Extensions::GetRemainDayTime(DataManager::UserData()).TotalSeconds();
    TimerManager::Instance()
        ->SetTimerRealtime(kTimerKey, UtilTime::Now(), seconds)
        ->AddEvent([this, seconds](double elapsed) { TextCoolTime->SetText(CountdownText(seconds - elapsed)); })
        ->AddComplete([this] {
            // Must come before OnRenewal, which would otherwise find the day still done and start
            // another countdown.
            DataManager::UserData().rvRewardCount = 0;
            OnRenewal();
        })
        ->OnBuild();
}

void UIAdsRewardPopup::OnRewardClick() {
    // Read before closing, so the jewels start where the button stood.
    const Vec2 start = ButtonReward->GetNode()->Position();
    CloseThen(onOkCallback);
    RewardFlight().FlyJewels(kJewelIcons, start);
}

void UIAdsRewardPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The timer's callbacks hold this popup, so they must not go on after it has left.
    TimerManager::Instance()->StopTimer(kTimerKey);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldMapTab);
}
