/*
 * Shows the time left and the time on offer for both boosters, reading the gold one for the two of
 * them. A click leads to a grant, directly in the tutorial and otherwise through a rewarded video.
 * The grant changes both boosters before it tells the bus, then opens the confirmation, and
 * closing that starts a fade which redraws the new offer. UpdateText is the shared redraw, and it
 * also sets the countdown timer again.
 */
#include "factory/booster/UIBoosterPopup.h"

#include <array>
#include <utility>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/enums/ShopEnums.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIBoosterPopup);
REGISTER_COMPONENT(UIBoosterSuccess);

namespace {

constexpr std::string_view kTimerKey = "BoosterTime";
constexpr std::string_view kTagHighlight = "Highlight";
constexpr std::array kBoosterTypes{eBoosterType::Gold, eBoosterType::Product};
constexpr int kLoggedVideosPerDay = 20;
constexpr int kEveryFrame = 0;

// The two boosters run together; this one speaks for both.
const BoosterData& GoldBooster() {
    return DataManager::GameData().GetBoosterData(eBoosterType::Gold);
}

float MaxSeconds() {
    return DataManager::GetDefineValue(TableKeys::Define_BOOSTER_MAX_DURATION);
}

float TutorialSeconds() {
    return DataManager::GetDefineValue(TableKeys::Define_BOOSTER_TOTURIAL_DURATION);
}

bool IsTutorial() {
    return DataManager::GameData().IsTutorial(eTutorialState::TurboBooster);
}

void LogImpression() {
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_Booster_Impression));
}

void CountVideo() {
    UserData& user = DataManager::UserData();
    // The total goes up for ad-free players too, but the ad count below does not. Both additions
    // saturate, so a huge count stays at its limit instead of wrapping.
    user.boosterCount = SaturateAdd(user.boosterCount, 1);
    if (DataManager::GameData().IsFreeAds(eRewardAdsType::All)) return;
    user.adBoosterCount = SaturateAdd(user.adBoosterCount, 1);
    // The count has already gone up here: the 20th video is still logged, the 21st is not.
    if (user.adBoosterCount > kLoggedVideosPerDay) return;
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_AD_Booster_Day_Watch).SetNumber({user.adBoosterCount}));
}

}  // namespace

void UIBoosterPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TimeFillImg", TimeFillImg);
    bind.Field("TimeNextFillImg", TimeNextFillImg);
    bind.Field("TimeTxt", TimeTxt);
    bind.Field("InfoTxt", InfoTxt);
    bind.Field("AdBtn", AdBtn);
    bind.Field("AdBtn", Effect);
    bind.Field("AdIcon", AdIcon);
    bind.Field("BtnTxt", BtnTxt);
    bind.Value("infoColor", infoColor);
    bind.Value("btnColor", btnColor);
    bind.Value("highlightColor", highlightColor);
    bind.Action("OnBoosterClick", &UIBoosterPopup::OnBoosterClick);
}

void UIBoosterPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Leaving kills the fade before it reaches its own StopGleam, so the gleam and the highlight
    // are reset on the way in.
    Effect->StopGleam();
    if (!IsTutorial()) {
        DataManager::UserData().isShowBooster = true;
        EventManager::Instance()->OnEvent(eMessage::OnNoticeIconBooster);
        LogImpression();
    }
    highlight = 0;
    UpdateText();
}

void UIBoosterPopup::OnLeave() {
    KillRoutines(kTagHighlight);
    UIBasePopup::OnLeave();
}

void UIBoosterPopup::UpdateText() {
    for (const auto type : kBoosterTypes) {
        BoosterDataExtensions::SetBoosterReady(DataManager::GameData().GetBoosterData(type));
    }
    // Runs after both boosters have been made ready, since it reads the gold one.
    CheckBooster();

    const auto offeredTime = [this](Color restColor) {
        if (IsTutorial()) return Util::GetTimeTopText(TutorialSeconds());
        // A highlight of 1 gives the full highlight colour and 0 the resting one. The tutorial's
        // time carries no colour tag and so does not fade.
        return UtilRichText::SetColor(Util::GetTimeTopText(GoldBooster().duration),
                                      Lerp(restColor, highlightColor, highlight).ToHex(true));
    };
    // The text shows the rate plus one as a whole number: a rate of 2 reads as 3.
    const int goldFactor = SaturateCast<int>(DataManager::GetDefineValue(TableKeys::Define_BOOSTER_GOLD_RATE) + 1);
    AdIcon->SetActive(!IsTutorial());
    BtnTxt->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup146), offeredTime(btnColor)));
    InfoTxt->SetText(
        Format(LocalizeManager::Localize(TableKeys::Localize_Popup141), offeredTime(infoColor), goldFactor));
}

void UIBoosterPopup::CheckBooster() {
    const bool isRunning = BoosterDataExtensions::IsBooster(GoldBooster());
    TimeTxt->SetActive(isRunning);
    // Without a booster no timer is set, but the fills and the button still have to be brought up
    // to date.
    if (!isRunning) return ShowTimeLeft(0);

    // The booster's end is a time of the game clock, read at every frame: the first frame back from an absence
    // shows what is left. The popup is written only when the whole seconds shown change.
    shownSeconds = kNothingShown;
    TimerManager::Instance()
        ->SetTimerRealtime(kTimerKey, UtilTime::Now(), MaxSeconds() + 1, kEveryFrame)
        ->AddEvent([self = Ref(this)](double) {
            // The timer holds a Ref and can outlive the popup, so the popup is looked for at each
            // call.
            if (!self) return;
            const float left = std::max(BoosterDataExtensions::GetBoosterTime(GoldBooster()), 0.0f);
            // Exchange stores the new second and returns the old one. Going from 59.9 to 59.1
            // writes nothing, and 58.9 writes again. The time is held at 0 or more, so the first
            // call never matches kNothingShown.
            if (const int shown = static_cast<int>(left); std::exchange(self->shownSeconds, shown) != shown) {
                self->ShowTimeLeft(left);
            }
        })
        ->OnBuild();
}

void UIBoosterPopup::ShowTimeLeft(float seconds) {
    TimeTxt->SetText(Util::GetTimeHMMText(seconds));
    TimeFillImg->SetFillAmount(seconds / MaxSeconds());
    // The second fill previews the bar after a grant. With a maximum of 100 seconds, 40 left and
    // 20 offered, the fills are 0.4 and 0.6.
    TimeNextFillImg->SetFillAmount((seconds + GoldBooster().duration) / MaxSeconds());

    // With a maximum of 100 and a block of 10, the button works while 90 seconds or fewer are
    // left.
    const bool hasRoom = seconds <= MaxSeconds() - DataManager::GetDefineValue(TableKeys::Define_BOOSTER_AD_BLOCK);
    AdBtn->SetInteractable(hasRoom);
    AdIcon->SetColor(hasRoom ? Color::White() : AdBtn->DisabledColor());
}

void UIBoosterPopup::OnBoosterClick() {
    if (IsTutorial()) return SetBoosterOn();
    // The video ends at some later time, so the callback keeps a Ref and checks it before
    // granting.
    const auto grant = [self = Ref(this)] {
        if (self) self->SetBoosterOn();
    };
    AdsManager::Instance()->ShowRewardVideoAds(grant, TableKeys::LogEvent_AD_Booster_Watch);
}

void UIBoosterPopup::SetBoosterOn() {
    GameData& gameData = DataManager::GameData();
    for (const auto type : kBoosterTypes) {
        BoosterData& booster = gameData.GetBoosterData(type);
        // A booster that is still running keeps its start time, so the grant extends it; one that
        // has stopped begins now.
        if (!BoosterDataExtensions::IsBooster(booster)) booster.startTime = UtilTime::Now();
        BoosterDataExtensions::AddBooster(booster, type, IsTutorial() ? TutorialSeconds() : booster.duration);
    }
    if (!IsTutorial()) CountVideo();

    EventManager* bus = EventManager::Instance();
    // Sent once both boosters have been changed, so that listeners working out their speeds read
    // the new state.
    bus->OnEvent(eMessage::OnFactoryLineRenewalAbility);
    for (const auto type : kBoosterTypes) bus->OnEvent(EventMessage::Create(eMessage::OnStartBooster).SetInt(type));
    gameData.OnEventQuest(eQuestTimingType::BoosterUse, 0, 0, 1, 1);

    // The fade waits for the confirmation to close; started earlier, it would run out behind that
    // popup.
    const auto showNewOffer = [self = Ref(this)] {
        if (self) self->Rerun(self->FadeHighlight(), kTagHighlight);
    };
    UIPopupManager::Instance()->AddPopup<UIBoosterSuccess>()->OnCloseCallback(showNewOffer)->OnBuild();
}

Routine UIBoosterPopup::FadeHighlight() {
    Effect->PlayGleam();
    // Falls from 1 to 0 in about a second. Frames of 0.25 seconds draw 1, 0.75, 0.5 and 0.25; the
    // loop ends on 0 without drawing it, which is why UpdateText is called once more below.
    for (highlight = 1; highlight > 0; highlight = Clamp01(highlight - Time::DeltaTime())) {
        UpdateText();
        co_await NextFrame();
    }
    UpdateText();
    Effect->StopGleam();
}

void UIBoosterSuccess::OnLeave() {
    // Closing the confirmation brings the offer back into view, which is logged as another
    // impression, but only while the game is in its world state.
    if (DataManager::GameData().CurrentGameState == eGameState::World) LogImpression();
    UISuccessBanner::OnLeave();
}
