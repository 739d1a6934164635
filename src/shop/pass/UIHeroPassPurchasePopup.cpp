/*
 * Offers the season's pass for sale and reports the purchase. Offer opens the popup with its
 * package and a callback that tells the bus; OnEnter then fills the texts and starts a countdown
 * that switches the buy button off near the season's end. A click checks the offer again before it
 * reaches PackageGrant, and a finished purchase runs the callback, logs the season and closes the
 * popup. SetData has to come before a click, as the purchase uses the package, table row and
 * rewards it stores.
 */
#include "shop/pass/UIHeroPassPurchasePopup.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "shop/packages/PackageGrant.h"
#include "shop/pass/HeroPassClaims.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIHeroPassPurchasePopup);

using namespace TableKeys;

namespace {
bool IsOffered(double secondsLeft) {
    // The limit itself still counts: with 600 seconds left the pass is offered, with 599 it is
    // not.
    return secondsLeft >= HeroPassClaims::kLastOfferSeconds && !DataManager::UserData().HeroPass;
}

double SecondsLeft() {
    return HeroPassClaims::SecondsToSeasonEnd(UtilTime::Now());
}
}  // namespace

void UIHeroPassPurchasePopup::Offer() {
    const auto& package = DataManager::GameData().ShopHeroPassPackageData;
    // Without a package nothing opens, which also keeps SetData from reading through a null
    // pointer.
    if (DataManager::UserData().HeroPass || !package) return;
    UIPopupManager::Instance()
        ->AddPopup<UIHeroPassPurchasePopup>()
        ->SetData(package)
        ->OnPurchaseItem([] { EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnPurchaseHeroPass)); })
        ->OnCloseCallback({})
        ->OnBuild();
}

void UIHeroPassPurchasePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("titleTxt", titleTxt);
    bind.Field("info1Txt", info1Txt);
    bind.Field("info2Txt", info2Txt);
    bind.Field("TimeTxt", TimeTxt);
    bind.Field("PurchaseBtn", PurchaseBtn);
    bind.Field("Disable", Disable);
    bind.Action("OnPurchaseClick", &UIHeroPassPurchasePopup::OnPurchaseClick);
}

UIHeroPassPurchasePopup* UIHeroPassPurchasePopup::SetData(std::shared_ptr<::ShopHeroPassPackageData> package) {
    ShopData = std::move(package);
    // Reads the key from the member, because the parameter was just moved from and is empty.
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
    rewardDatas = ShopPackageDataExtensions::GetRewardDatas(*ShopData);
    return this;
}

UIHeroPassPurchasePopup* UIHeroPassPurchasePopup::OnPurchaseItem(Method::FunctionVoid callback) {
    onPurchaseItem = std::move(callback);
    return this;
}

void UIHeroPassPurchasePopup::Initialize() {
    UIBasePopup::Initialize();
    // Drops a callback left from an earlier use, so a reused popup does not report to its former
    // opener.
    onPurchaseItem = nullptr;
}

void UIHeroPassPurchasePopup::OnEnter() {
    UIBasePopup::OnEnter();
    const std::string season =
        Format(LocalizeManager::Localize(Localize_Colosseum7), DataManager::UserData().PassSeason);
    titleTxt->SetText(Format(LocalizeManager::Localize(Localize_Colosseum18), season));
    info1Txt->SetText(
        Format(LocalizeManager::Localize(Localize_Colosseum19), DataManager::GetDefineInt(Define_HERO_PASS_TICKET)));
    info2Txt->SetText(
        Format(LocalizeManager::Localize(Localize_Colosseum20), DataManager::GetDefineInt(Define_HERO_PASS_MAX)));
    // Puts the button back on, since an earlier showing may have ended with it off; the timer
    // below switches it off again if the time is already too short.
    SetPurchasable(true);

    const double seconds = SecondsLeft();
    TimerManager::Instance()
        ->SetTimerRealtime(TIMER_KEY, UtilTime::Now(), seconds)
        ->AddEvent([self = Ref(this), seconds](double elapsed) {
            if (!self) return;
            // The time left is the value at opening minus the elapsed seconds: opened with 900
            // left, the popup shows 590 after 310 seconds, and the button goes off because that is
            // under 600. It stays off until the next OnEnter.
            const double left = std::max(seconds - elapsed, 0.0);
            self->TimeTxt->SetText(LocalizeManager::Localize(Localize_Colosseum17) + " : " +
                                   Util::GetTimeThirdText(left));
            if (left < HeroPassClaims::kLastOfferSeconds) self->SetPurchasable(false);
        })
        ->OnBuild();
}

void UIHeroPassPurchasePopup::OnLeave() {
    // Stops the countdown by the same key that OnEnter started it with.
    TimerManager::Instance()->StopTimer(TIMER_KEY);
    UIBasePopup::OnLeave();
}

void UIHeroPassPurchasePopup::SetPurchasable(bool isOffered) {
    PurchaseBtn->SetInteractable(isOffered);
    Disable->SetActive(!isOffered);
}

void UIHeroPassPurchasePopup::OnPurchaseClick() {
    // The time is read afresh from the clock, so the answer does not hang on whether the timer has
    // already switched the button off.
    if (!IsOffered(SecondsLeft())) return;
    // A second sheet may have been answered first: the pass is granted only while it is not owned.
    PackageGrant::Buy(
        ShopData, TableShopData, rewardDatas,
        [self = Ref(this)] {
            if (self) self->OnPurchaseEnd();
        },
        [] { return !DataManager::UserData().HeroPass; });
}

void UIHeroPassPurchasePopup::OnPurchaseEnd() {
    // The callback is taken out of the member before it runs, so it fires at most once even if
    // this method is reached again.
    if (auto callback = std::exchange(onPurchaseItem, nullptr)) callback();
    LogManager::SetEvent(
        LogData::Create(LogEvent_Purchase_IAP_HeroPass)
            .SetParametor({{LogParameterName::HEROLEAGUE_SEASON, DataManager::UserData().PassSeason}}));
    ClosePopup();
}
