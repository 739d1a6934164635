/*
 * Drives production on the merge board by timers: at the end of each period a dial flashes and
 * sends the merge stage a request, either for a new stone or for one automatic merge. The dials'
 * timers live in TimerManager under their automatons' keys and are not stopped by OnLeave, so they
 * go on while another screen is up. A realtime timer counts the super merge down and, when it
 * ends, calls OnStart, which reads the save again and sets all the timers by it. Bind must have
 * filled the dials before a timer is started, since StartTimer reads the automaton through them.
 */
#include "factory/merge/automation/UIMergeAutoMergeFrame.h"

#include "TableKeys/Define.h"
#include "TableKeys/LogEvent.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/pools/TweenObjectPool.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/enums/FactoryEnums.h"
#include "data/state/UserData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/merge/automation/Automaton.h"
#include "factory/merge/automation/UIAutoMergePopup.h"
#include "factory/merge/automation/UISuperMergeSuccess.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIMergeAutoMergeFrame);
REGISTER_COMPONENT(UISuperMergeSuccess);

namespace {
using namespace TableKeys;
using GameData_AutoMergeData_Extensions::GetDuration;
namespace User = GameData_User_Extensions;

constexpr std::string_view kSuperMergeTimer = "SuperMerge";
constexpr float kWheelDegrees = -355.9f;
constexpr float kWheelSeconds = 1.25f;
constexpr float kFlashSeconds = 0.5f;

bool IsUnlocked() {
    return DataManager::UserData().discoveryMergeItemStep >= DataManager::GetDefineInt(Define_AUTO_UNLOCKLV);
}

bool IsSuperMerge() {
    return User::IsSuperMerge(DataManager::UserData());
}

// A super merge lets the automatons work even before the player has discovered enough to unlock
// them.
bool MayRun() {
    return IsUnlocked() || IsSuperMerge();
}

// A piece is paid only after the board reports success, so a full board costs nothing and the next
// period simply tries again.
void CreateStone() {
    UserData& user = DataManager::UserData();
    if (user.piece <= 0) return;
    EventMessage request(eMessage::OnCreateMergeStone);
    EventManager::Instance()->OnEvent(eGameState::Merge, request);
    // The stage writes its result into the message while handling it, so this can be read only
    // after OnEvent.
    if (eMergeResult{request.GetOutInt(0)} != eMergeResult::Success) return;
    --user.piece;
    EventManager::Instance()->OnEvent(eMessage::OnRenewalMergePiece);
}

void MergeStones() {
    EventManager::Instance()->OnEvent(eGameState::Merge, eMessage::OnAutoMerge);
}
}  // namespace

void UIMergeAutoMergeFrame::OnStart() {
    // OnSuperMerge leaves a running countdown alone, so the old one has to go first or added time
    // would not be shown.
    TimerManager::Instance()->StopTimer(kSuperMergeTimer);
    ReflashTimers();
    OnSuperMerge(IsSuperMerge());
}

void UIMergeAutoMergeFrame::OnEnter() {
    // The impression counts only where the offer means something: the automatons are unlocked and
    // no super merge is running.
    if (IsUnlocked() && !IsSuperMerge()) {
        LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_SuperMerge_Impression));
    }
    for (Node* wheel : {create.wheel, merge.wheel}) {
        TweenObjectPool::Play(wheel, [wheel] {
            return Tweens::Rotate(wheel, kWheelDegrees, kWheelSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever)
                .SetLook();
        });
    }
    StartTimers();
}

void UIMergeAutoMergeFrame::OnLeave() {
    // Only the wheels rest; the work timers keep running.
    for (Node* wheel : {create.wheel, merge.wheel}) TweenObjectPool::Pause(wheel);
}

void UIMergeAutoMergeFrame::StartTimers() {
    StartTimer(create);
    StartTimer(merge);
}

void UIMergeAutoMergeFrame::Bind(Binder& bind) {
    create.automaton = &Automaton::Create;
    create.work = CreateStone;
    bind.Field("AutoCreate/Wheel", create.wheel);
    bind.Field("AutoCreate/Flash", create.flash);
    bind.Field("AutoCreate/TextSecond", create.seconds);

    merge.automaton = &Automaton::Merge;
    merge.work = MergeStones;
    bind.Field("AutoMerge/Wheel", merge.wheel);
    bind.Field("AutoMerge/Flash", merge.flash);
    bind.Field("AutoMerge/TextSecond", merge.seconds);

    bind.Field("BtnSuper", BtnSuper);
    bind.Field("EnableSuper", EnableSuper);
    bind.Field("DisableSuper", DisableSuper);
    bind.Field("TextSuper", TextSuper);
    bind.Action("OnAutoMergeClick", &UIMergeAutoMergeFrame::OnAutoMergeClick);
    bind.Action("OnSuperMergeClick", &UIMergeAutoMergeFrame::OnSuperMergeClick);
}

void UIMergeAutoMergeFrame::StartTimer(const Dial& dial) {
    TimerManager* timers = TimerManager::Instance();
    const std::string_view key = dial.automaton->timerKey;
    // A timer that exists is left as it is, so repeated calls neither restart a period nor add a
    // second set of callbacks.
    if (timers->IsTimer(key) || !MayRun()) return;

    Timer* timer = timers->SetTimerRuntime(key, 0, GetDuration(dial.automaton->Data()));
    timer->SetLoop(eTimerLoopType::Loop)
        ->AddEvent([timer, label = dial.seconds](double elapsed) {
            // The duration is read at every tick, so a change by ReflashTimer shows at once. If it
            // drops from 9.1 to 8.3 with 8.5 seconds gone, the difference is -0.2 and the label
            // shows zero.
            if (label) label->SetText(Util::GetSecondsText(std::max(timer->duration - elapsed, 0.0), "0.0"));
        })
        ->AddComplete([dial] {
            // The dial is captured by copy, so the callback does not reach into the frame. An
            // empty flash stands for a frame that is gone, and the period then passes without
            // work.
            if (dial.flash) OnPeriodEnd(dial);
        })
        ->OnBuild();
}

void UIMergeAutoMergeFrame::ReflashTimer(const Dial& dial) {
    Timer* timer = TimerManager::Instance()->GetTimer(dial.automaton->timerKey);
    // With no timer to adjust this becomes a start, which StartTimer still refuses while the
    // automaton may not run.
    if (!timer) return StartTimer(dial);
    timer->duration = GetDuration(dial.automaton->Data());
}

void UIMergeAutoMergeFrame::OnPeriodEnd(const Dial& dial) {
    TweenObjectPool::Play(dial.flash, [flash = dial.flash] {
        // Two yoyo loops of half a second fade the flash in and back out within one second.
        return Tweens::Fade(flash.Get(), 1, kFlashSeconds).SetLoops(2, LoopType::Yoyo);
    });
    // A super merge may have ended during the period while the automatons are still locked; the
    // loop then stops here without doing its work.
    if (!MayRun()) return TimerManager::Instance()->StopTimer(dial.automaton->timerKey);
    dial.work();
}

void UIMergeAutoMergeFrame::ReflashTimers() {
    for (const Dial* dial : {&create, &merge}) {
        if (MayRun()) {
            ReflashTimer(*dial);
        } else {
            TimerManager::Instance()->StopTimer(dial->automaton->timerKey);
        }
    }
}

void UIMergeAutoMergeFrame::OnSuperMerge(bool isOn) {
    DisableSuper->SetActive(isOn);
    EnableSuper->SetActive(!isOn);
    BtnSuper->SetInteractable(!isOn);
    // The button states are set on each call, but a countdown already under way is not started
    // twice.
    if (!isOn || TimerManager::Instance()->IsTimer(kSuperMergeTimer)) return;

    const double seconds = User::GetSuperMergeTime(DataManager::UserData());
    TimerManager::Instance()
        ->SetTimerRealtime(kSuperMergeTimer, UtilTime::Now(), seconds)
        ->AddEvent([self = Ref(this), seconds](double elapsed) {
            if (self) self->ShowSuperMergeTime(std::max(seconds - elapsed, 0.0));
        })
        // The seconds are rounded, so the timer may end a moment before the super merge does: ask the save again.
        ->AddComplete([self = Ref(this)] {
            // If the save still reports a super merge, OnStart begins a new countdown for the
            // rest; otherwise it frees the button and stops automatons that are still locked.
            if (self) self->OnStart();
        })
        ->OnBuild();
}

void UIMergeAutoMergeFrame::ShowSuperMergeTime(double secondsLeft) {
    const float whole = DataManager::GetDefineValue(Define_SUPERAUTOMERGE_DURATION);
    // The bar shows the share of one full duration that is left, so half of that time fills half
    // of it.
    DisableSuper->SetFillAmount(static_cast<float>(secondsLeft) / whole);
    TextSuper->SetText(Util::GetTimeText(secondsLeft));
}

void UIMergeAutoMergeFrame::SuperMergeStart() {
    UIPopupManager::Instance()->AddPopup<UISuperMergeSuccess>()->OnBuild();
    // The time must be in the save before OnStart, which takes both the button state and the
    // countdown from there.
    User::AddSuperMergeTime(DataManager::UserData());
    OnStart();
}

void UIMergeAutoMergeFrame::OnAutoMergeClick() {
    UIPopupManager::Instance()->SetPopup<UIAutoMergePopup>()->OnBuild();
}

void UIMergeAutoMergeFrame::OnSuperMergeClick() {
    // The frame may be gone by the time the ad calls back, so the callback checks its reference
    // first.
    const auto start = [self = Ref(this)] {
        if (self) self->SuperMergeStart();
    };
    AdsManager::Instance()->ShowRewardVideoAds(start, LogEvent_AD_SuperMerge_Watch);
}
