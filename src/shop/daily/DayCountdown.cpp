/*
 * Runs a keyed real-time timer over the seconds left in the player's day, rewriting a text as it
 * goes and calling back once the time is up. The remaining time is measured once, at the start, so
 * each new day needs another Start; the key is what a caller uses to stop the timer early.
 */
#include "shop/daily/DayCountdown.h"

#include "core/RoutineUtil.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

namespace {
constexpr int kFramesAfterMidnight = 2;
}

namespace DayCountdown {

void Start(std::string_view timerKey, std::string_view labelKey, Text* text, Method::FunctionVoid onNewDay) {
    const double span = GameData_User_Extensions::GetRemainDayTime(DataManager::UserData()).TotalSeconds();
    const std::string label = LocalizeManager::Localize(labelKey);
    const Ref<Text> shown(text);
    TimerManager::Instance()
        ->SetTimerRealtime(timerKey, UtilTime::Now(), span)
        ->AddEvent([shown, label, span](double elapsed) {
            // The timer can outlive the text it writes to.
            if (!shown) return;
            // The clamp holds a late tick at zero. With a span of 3700 s and 40 s elapsed, 3660 s
            // are left, shown as 01:01:00.
            const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0, span - elapsed));
            shown->SetText(Format("{0} : {1:00}:{2:00}:{3:00}", label, left.Hours(), left.Minutes(), left.Seconds()));
        })
        ->AddComplete([onNewDay = std::move(onNewDay)] { RoutineUtil::WaitFrame(onNewDay, kFramesAfterMidnight); })
        ->OnBuild();
}

}  // namespace DayCountdown
