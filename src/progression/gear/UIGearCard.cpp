/*
 * Shows one boost and, on a touch, opens a gear of its rate. OnEnter stores the booster, takes the
 * rate and the timer key from it and passes on to OnRenewal, which sets the cover and starts a
 * countdown while time is left. The end of the countdown calls OnRenewal again, which then covers
 * the card. A card with a null booster runs no timer, and its touch leads to the offer.
 */
#include "progression/gear/UIGearCard.h"

#include "TableKeys/Gear.h"
#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/UIGearCheckPopup.h"
#include "progression/gear/UIGearUnlimitOffer.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIGearCard);

namespace {
constexpr std::string_view kTimerGearKey = "GearBooster_";
// The rate that the endless gear's card is counted under.
constexpr int kUnlimitedCardRate = 2;
}  // namespace

std::string UIGearCard::TimerKey(int rate) {
    return std::string(kTimerGearKey) + std::to_string(rate);
}

void UIGearCard::Bind(Binder& bind) {
    bind.Field("Icon", Icon);
    bind.Field("rateTxt", rateTxt);
    bind.Field("timeTxt", timeTxt);
    bind.Field("Disable", Disable);
    bind.Action("OnClickGear", &UIGearCard::OnClickGear);
}

void UIGearCard::OnEnter(std::shared_ptr<GearBoosterData> data) {
    gearData = std::move(data);
    rate = gearData ? gearData->rate : kUnlimitedCardRate;
    timerKey = TimerKey(rate);
    rateTxt->SetText(GearLooks::RateText(rate));
    const TableGearData* unlimited = DataManager::GetTableGearData(TableKeys::Gear_403000001);
    // The endless gear has its own icon; without its table row the card takes the icon of rate 2.
    Icon->SetSprite(gearData || !unlimited ? GearLooks::RateIcon(rate) : std::string_view(unlimited->IconName));
    OnRenewal();
}

void UIGearCard::OnRenewal() {
    if (!gearData) {
        Disable->SetActive(!DataManager::UserData().unlimitGear);
        timeTxt->SetLabel(TableKeys::Localize_Gear24);
        return;
    }
    time = GearBoosterDataExtensions::GetBoosterTime(*gearData);
    Disable->SetActive(time <= 0);
    // Returning before the timer is set also ends the chain in which a finished countdown calls
    // OnRenewal again.
    if (time <= 0) {
        timeTxt->SetLabel(TableKeys::Localize_Gear4);
        return;
    }
    // The timer belongs to the manager, so its callbacks check the card first and hold the booster
    // themselves.
    const Ref self(this);
    TimerManager::Instance()
        ->SetTimerRealtime(timerKey, UtilTime::Now(), time)
        ->AddEvent([self, booster = gearData](double) {
            if (self) self->timeTxt->SetText(GearLooks::TimeLeftText(*booster));
        })
        ->AddComplete([self] {
            if (self) self->OnRenewal();
        })
        ->OnBuild();
}

void UIGearCard::OnLeave() {
    if (gearData) TimerManager::Instance()->StopTimer(timerKey);
}

void UIGearCard::OnClickGear() {
    if (!gearData) {
        if (!DataManager::UserData().unlimitGear) UIGearUnlimitOffer::Open();
        return;
    }
    // The cover tells whether the boost runs, as OnRenewal last set it.
    const bool isRunning = !Disable->ActiveSelf();
    if (!isRunning && !DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryManagement)) return;
    // Null when the player's list has no entry of this rate; the touch then does nothing.
    if (const auto gear = PickGear()) {
        UIPopupManager::Instance()->AddPopup<UIGearCheckPopup>()->SetData(gear)->OnBuild();
    }
}

std::shared_ptr<GearData> UIGearCard::PickGear() const {
    const auto& gears = DataManager::UserData().gearDataList;
    std::shared_ptr<GearData> first, chosen;
    for (const TableGearData* row : DataManager::GetTableGearData(rate)) {
        const auto gear = FindByKey(gears, row->Key);
        if (!gear) continue;
        if (!first) first = gear;
        // Entries with a count of 0 are passed over here but can still be first. Durations of 10
        // and 30, both held, give the 30; with neither held, the first row's gear is returned and
        // the check popup shows its empty side.
        if (gear->count > 0 && (!chosen || gear->duration > chosen->duration)) chosen = gear;
    }
    return chosen ? chosen : first;
}
