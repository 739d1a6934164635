/*
 * Shows on one icon whether gold income is boosted and opens the gear popup when tapped. OnRenewal
 * reads the running boosts and the unlimited gear, then shows either the idle gleam or the rate,
 * the time and a turning icon. When a countdown completes it calls OnRenewal again, so the token
 * moves on to the next boost or back to idle by itself. OnRenewal sets isTurning, and the TurnIcon
 * routine polls it to learn when to stop.
 */
#include "ui/screens/world/UIStageStateWorldToken.h"

#include "TableKeys/Gear.h"
#include "TableKeys/Localize.h"
#include "core/RoutineUtil.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/UIGearPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIStageStateWorldToken);

namespace {

constexpr std::string_view kTimerGearKey = "GearBooster";
constexpr std::string_view kTagGear = "Gear";
constexpr int kFramesUntilOver = 2;

}  // namespace

void UIStageStateWorldToken::Bind(Binder& bind) {
    bind.Field("Gear", gearIcon);
    bind.Field("TextRate", gearTxt);
    bind.Field("TextTime", timeTxt);
    bind.Field("Texts", textObj);
    bind.Action("OnTokenClick", &UIStageStateWorldToken::OnTokenClick);
}

bool UIStageStateWorldToken::IsContentUnlockable() const {
    return ContentUnlockManager::IsTutorialReached(eTutorialState::GoldGear);
}

void UIStageStateWorldToken::OnRenewal() {
    const GearBoosterDataExtensions::Running boosts = GearBoosterDataExtensions::GetRunning();
    const TableGearData* unlimited =
        DataManager::UserData().unlimitGear ? DataManager::GetTableGearData(TableKeys::Gear_403000001) : nullptr;

    const bool isBooster = boosts.bestRate > 0;
    isTurning = isBooster || unlimited;
    textObj->SetActive(isTurning);
    // A routine that is still turning the icon is not stopped here. It finds isTurning false when
    // it next wakes, at most 1.5 seconds later, and turns the icon upright itself.
    if (!isTurning) return ShowIdle();

    gearIcon->StopGleam();
    gearIcon->SetGleamPosition(0);
    gearTxt->SetText(GearLooks::RateText(GearBoosterDataExtensions::GetGearRate(DataManager::UserData())));
    if (isBooster) {
        CountDown(boosts.firstToEnd);
    } else {
        timeTxt->SetLabel(TableKeys::Localize_Gear24);
    }
    Rerun(TurnIcon(), kTagGear);
    // A running boost decides the icon even when the unlimited gear is owned. Without a boost,
    // unlimited cannot be null here, because the idle case has already returned.
    gearIcon->SetSprite(isBooster ? GearLooks::RateIcon(boosts.bestRate) : std::string_view(unlimited->IconName));
}

void UIStageStateWorldToken::ShowIdle() {
    gearIcon->SetSprite("ui_373");
    gearIcon->PlayGleam();
}

// The tick callback holds the shared pointer, so the record stays alive as long as the timer may
// read it. The token is held as a Ref and tested on each call, since the timer may outlast it.
void UIStageStateWorldToken::CountDown(std::shared_ptr<const GearBoosterData> booster) {
    const Ref self(this);
    const auto renew = [self] {
        if (self) self->OnRenewal();
    };
    TimerManager::Instance()
        ->SetTimerRealtime(kTimerGearKey, UtilTime::Now(), GearBoosterDataExtensions::GetBoosterTime(*booster))
        ->AddEvent([self, booster](double) {
            if (self) self->timeTxt->SetText(GearLooks::TimeLeftText(*booster));
        })
        ->AddComplete([renew] { RoutineUtil::WaitFrame(renew, kFramesUntilOver); })
        ->OnBuild();
}

Routine UIStageStateWorldToken::TurnIcon() {
    Node* icon = gearIcon->GetNode();
    while (isTurning) {
        Tweens::Kill(icon);
        // Wraps the angle so that it does not grow with every pass: -60 becomes 300. Each pass
        // turns 60 degrees in one second and rests for half a second, so a full turn takes six
        // passes, or 9 seconds.
        icon->SetLocalRotation(Repeat(icon->LocalRotation(), 360));
        Tweens::Rotate(icon, -60, 1).SetRelative().SetEase(Ease::Linear);
        co_await Seconds(1.5f);
    }
    Tweens::Rotate(icon, 0, 0.5f);
}

void UIStageStateWorldToken::OnTokenClick() {
    UIPopupManager::Instance()->AddPopup<UIGearPopup>()->OnBuild();
}
