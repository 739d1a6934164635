/*
 * Shows the state of the gold booster and keeps a real-time timer for as long as it runs. Each
 * redraw reads the saved booster, switches between the running and the idle look and arms the
 * timer with the time left. The ticks refresh the text and the bars; completion broadcasts
 * OnStopBooster, which brings this icon back to a redraw if the message is routed to it.
 */
#include "ui/screens/world/UIStageStateWorldBooster.h"

#include "TableKeys/Define.h"
#include "core/RoutineUtil.h"
#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "core/pools/TweenObjectPool.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/unlock/ContentUnlockManager.h"

REGISTER_COMPONENT(UIStageStateWorldBooster);

namespace {

constexpr std::string_view kTimerBoosterKey = "TabBoosterTimer";
constexpr int kFramesUntilOver = 2;

// Never kept: a cloud load replaces the saved game.
const BoosterData& GoldBooster() {
    return DataManager::GameData().GetBoosterData(eBoosterType::Gold);
}

}  // namespace

void UIStageStateWorldBooster::Bind(Binder& bind) {
    bind.Field("FillLeft", fillImg);
    bind.Field("FillNext", fillNextImg);
    bind.Field("TimeTxt", TimeTxt);
    bind.Field("Enable", Enable);
    bind.Field("Disable", Disable);
    bind.Field("Lock", Lock);
    bind.Field("ContentTabIcon", ContentTabIcon);
    bind.Field("NoticeIcon", NoticeIcon);
}

// Either condition is enough: the tutorial has been reached, or the wand line exists and its best
// level is above zero.
bool UIStageStateWorldBooster::IsContentUnlockable() const {
    if (ContentUnlockManager::IsTutorialReached(eTutorialState::TurboBooster)) return true;
    const auto wandLine = DataManager::GameData().GetFactoryLineData(eClassType::Wand);
    return wandLine && wandLine->bestLevel > 0;
}

void UIStageStateWorldBooster::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnStartBooster:
        case eMessage::OnStopBooster:
        case eMessage::OnCloudLoadSuccess:
        case eMessage::OnNoticeIconBooster: return OnRenewal();
        // The time's units are words of the language; the next tick would come up to a second late.
        case eMessage::OnChangeLanguage:
            if (Enable->ActiveSelf()) ShowTimeLeft();
            return;
        default: return;
    }
}

void UIStageStateWorldBooster::OnRenewal() {
    if (DataManager::GameData().IsTutorialComplete(eTutorialState::TurboBooster)) ContentTabIcon->SetActive(false);
    // While locked, neither look is chosen and no timer is armed, so this icon does not announce
    // an end either.
    if (!IsContentUnlockable()) return;

    const bool isRunning = BoosterDataExtensions::IsBooster(GoldBooster());
    Enable->SetActive(isRunning);
    Disable->SetActive(!isRunning);
    // Has to follow the switch above, as it asks whether the idle look is really visible. If a
    // parent is hidden the notice stays off, even though Disable itself is active.
    NoticeIcon->SetActive(Disable->ActiveInHierarchy() && !DataManager::UserData().isShowBooster);
    if (NoticeIcon->ActiveSelf()) {
        const auto bounce = [this] {
            return Tweens::LocalMoveY(NoticeIcon, 10, 0.3f)
                .SetRelative()
                .SetLoops(Tween::kForever, LoopType::Yoyo)
                .SetLook();
        };
        TweenObjectPool::Play(NoticeIcon, bounce, false);
    }
    SetTimer();
}

void UIStageStateWorldBooster::SetTimer() {
    // In its very last instant a booster still runs; a timer armed then would announce the end a second time.
    const float secondsLeft = BoosterDataExtensions::GetBoosterTime(GoldBooster());
    if (secondsLeft <= 0) return;

    const Ref self(this);
    TimerManager::Instance()
        ->SetTimerRealtime(kTimerBoosterKey, UtilTime::Now(), secondsLeft)
        ->AddEvent([self](double) {
            if (self) self->ShowTimeLeft();
        })
        ->AddComplete([self] {
            // The second redraw comes kFramesUntilOver frames later, when the booster no longer
            // counts as running; the one caused by the message may still find it in its last
            // instant.
            const auto renew = [self] {
                if (self) self->OnRenewal();
            };
            RoutineUtil::WaitFrame(renew, kFramesUntilOver);
            EventManager::Instance()->OnEvent(eMessage::OnStopBooster);
        })
        ->OnBuild();
}

void UIStageStateWorldBooster::ShowTimeLeft() {
    // Computed from the saved booster and not from the timer's elapsed time, so it can also be
    // called between ticks. The clamp keeps a booster that is just over from showing a negative
    // time.
    const float secondsLeft = std::max(BoosterDataExtensions::GetBoosterTime(GoldBooster()), 0.0f);
    const float cap = DataManager::GetDefineValue(TableKeys::Define_BOOSTER_MAX_DURATION);
    TimeTxt->SetText(Util::GetTimeText(secondsLeft));
    fillImg->SetFillAmount(secondsLeft / cap);
    // Previews the bar after one more booster: with 1800 seconds left, a duration of 1800 and a
    // cap of 7200, the first bar stands at 0.25 and this one at 0.5.
    fillNextImg->SetFillAmount((secondsLeft + GoldBooster().duration) / cap);
}
