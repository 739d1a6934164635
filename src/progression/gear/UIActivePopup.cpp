/*
 * Fills a fixed set of lines from the player's boosters and gives the last line a null booster,
 * which stands for the endless gear. A line counts down on a timer whose key depends on the rate
 * alone, the same key that a UIGearCard of that rate uses. Leaving this popup therefore stops the
 * countdown of that card too, and UIGearPopup sets its cards again when it is activated.
 */
#include "progression/gear/UIActivePopup.h"

#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/UIGearCard.h"

REGISTER_COMPONENT(UIActiveCard);
REGISTER_COMPONENT(UIActivePopup);

using namespace TableKeys;

void UIActiveCard::Bind(Binder& bind) {
    bind.Field("titleTxt", titleTxt);
    bind.Field("timeTxt", timeTxt);
}

void UIActiveCard::OnEnter(std::shared_ptr<GearBoosterData> data) {
    boosterData = std::move(data);
    if (!boosterData) {
        // The endless gear never runs out, so its line needs no timer and only follows
        // unlimitGear.
        SetActive(DataManager::UserData().unlimitGear);
        titleTxt->SetLabel(Localize_Gear15);
        timeTxt->SetLabel(Localize_Gear24);
        return;
    }
    titleTxt->SetText(Format(LocalizeManager::Localize(Localize_Gear22), boosterData->rate));
    const double left = GearBoosterDataExtensions::GetBoosterTime(*boosterData);
    SetActive(left > 0);
    const Ref self(this);
    // An ended boost completes at its first check, which hides the line.
    TimerManager::Instance()
        ->SetTimerRealtime(UIGearCard::TimerKey(boosterData->rate), UtilTime::Now(), std::max(0.0, left))
        ->AddEvent([self, booster = boosterData](double) {
            if (self) self->timeTxt->SetText(GearLooks::TimeLeftText(*booster));
        })
        ->AddComplete([self] {
            if (self) self->SetActive(false);
        })
        ->OnBuild();
}

void UIActiveCard::OnLeave() {
    if (boosterData) TimerManager::Instance()->StopTimer(UIGearCard::TimerKey(boosterData->rate));
}

void UIActivePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("Cards", Cards);
    // OnEnter works with Cards.size() - 1, which on an empty list would wrap round to a huge
    // number.
    if (Cards.empty()) bind.Fail("'Cards' needs at least the endless gear's line");
}

void UIActivePopup::OnEnter() {
    UIBasePopup::OnEnter();
    const auto& boosters = DataManager::UserData().gearBoosterDataList;
    const std::size_t lines = Cards.size() - 1;
    for (std::size_t i = 0; i < lines; ++i) {
        if (i < boosters.size()) {
            Cards[i]->OnEnter(boosters[i]);
        } else {
            Cards[i]->SetActive(false);
        }
    }
    Cards.back()->OnEnter(nullptr);
}

void UIActivePopup::OnLeave() {
    UIBasePopup::OnLeave();
    for (const auto& card : Cards) card->OnLeave();
}
