/*
 * Offers one time travel, free or priced, or counts down to the next day when none is left. The
 * numbers come from TimeTravel at each OnRenewal, so the popup keeps none of them. A tap on OK
 * sets isTravelling, which locks the popup until the fade covers the screen and the ok callback
 * takes over. This popup only checks the price and leaves the payment to that callback.
 */
#include "modes/vacation/UIVacationTravelPopup.h"

#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/services/CountdownText.h"
#include "modes/vacation/TimeTravel.h"
#include "shop/Shortage.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIVacationTravelPopup);

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kCoveredSeconds = 1;
constexpr int kRenewFrames = 2;
}  // namespace

void UIVacationTravelPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextDesc3", TextDesc3);
    bind.Field("GoButtonFree", GoButtonFree);
    bind.Field("TextTitleFree", TextTitleFree);
    bind.Field("GoButtonPrice", GoButtonPrice);
    bind.Field("TextTitlePrice", TextTitlePrice);
    bind.Field("TextPrice", TextPrice);
    bind.Field("GoHide", GoHide);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Action("OnOkClick", &UIVacationTravelPopup::OnOkClick);
}

void UIVacationTravelPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // A travel begun in an earlier showing must not keep this one locked.
    isTravelling = false;
    // Today's counters must be today's before they are shown.
    GameManager::Instance()->CheckRemainDay();
}

void UIVacationTravelPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    const int limit = TimeTravel::DailyLimit();
    // Used is clamped to the limit, so this does not fall below 0: a limit of 3 with 5 travels
    // counted gives 0 left.
    const int left = limit - TimeTravel::Used();
    const std::string title =
        Format("{0} ({1}/{2})", LocalizeManager::Localize(TableKeys::Localize_Popup114), left, limit);
    TextTitleFree->SetText(title);
    TextTitlePrice->SetText(title);
    TextDesc3->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup113), left, limit));

    const bool isLeft = TimeTravel::IsLeft();
    GoHide->SetActive(!isLeft);
    const int price = TimeTravel::Price();
    // Price is never negative, so exactly one of GoHide, the free button and the priced button is
    // on.
    GoButtonFree->SetActive(isLeft && price == 0);
    GoButtonPrice->SetActive(isLeft && price > 0);
    TextPrice->SetText(ToText(price));
    if (!isLeft) CountDownToMidnight();
}

void UIVacationTravelPopup::CountDownToMidnight() {
    // Taken once as the length of the timer. The events report time elapsed, so the text shows the
    // difference: 100 seconds with 30 elapsed shows 70.
    const double seconds = GameData_User_Extensions::GetRemainDayTime(DataManager::UserData()).TotalSeconds();
    TimerManager::Instance()
        ->SetTimerRealtime(travelTimerKey, UtilTime::Now(), seconds)
        ->AddEvent([this, seconds](double elapsed) { TextCoolTime->SetText(CountdownText(seconds - elapsed)); })
        ->AddComplete([this] {
            UserData& user = DataManager::UserData();
            // Clears the day's count before the renewal, so that IsLeft can turn true and the
            // buttons come back.
            if (user.vacationTravelCount > 0) user.vacationTravelCount = 0;
            Rerun(RenewSoon(), "Renew");
        })
        ->OnBuild();
}

// Puts the redraw off by kRenewFrames frames, so it does not run inside the timer's own
// completion.
Routine UIVacationTravelPopup::RenewSoon() {
    for (int frame = 0; frame < kRenewFrames; ++frame) co_await NextFrame();
    OnRenewal();
}

void UIVacationTravelPopup::OnLeave() {
    UIBasePopup::OnLeave();
    TimerManager::Instance()->StopTimer(travelTimerKey);
    KillRoutines();
}

void UIVacationTravelPopup::OnOkClick() {
    // Further taps while the fade comes in are ignored, so one travel is asked for at a time.
    if (isTravelling || !TimeTravel::IsLeft()) return;
    if (!TimeTravel::IsAffordable())
        return Shortage::SayJewelsAreShort([] { UIPopupManager::Instance()->ClearPopup(); });

    // Locked from the tap: the payment is taken with the travel itself, once the fade covers the screen.
    isTravelling = true;
    UIManager::Instance()
        ->ShowFade(kFadeSeconds, kFadeSeconds, kCoveredSeconds, 1, 1, 1)
        ->OnFadeInCallback([popup = Ref(this)] {
            // OnEnter clears the flag, so a fade left over from an earlier showing does nothing
            // here.
            if (!popup || !popup->isTravelling) return;
            // IsCloseLock is true while this flag is set, so it is cleared before the popup is
            // told to close.
            popup->isTravelling = false;
            popup->CloseThen(popup->onOkCallback);
        });
}
