/*
 * Adapts the base package card to an offer that ends with the day. Entering logs the impression
 * and starts a countdown whose length and text both come from the user's remaining day time.
 * Buying stops the countdown, lets the base class do the purchase and logs it if the package could
 * still be bought. The end of the purchase goes out as a message, which the shop popup answers by
 * picking the package again.
 */
#include "progression/relics/shop/UIRelicShopPackageCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/CountdownText.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"

REGISTER_COMPONENT(UIRelicShopPackageCard);

using namespace TableKeys;

namespace {

// The name the analytics know a relic by, as the reward types spell it: "Relic1" to "Relic8".
std::string RelicTypeName(eRewardType type) {
    return Format("Relic{0}", static_cast<int>(type) - static_cast<int>(eRewardType::Relic1) + 1);
}

}  // namespace

void UIRelicShopPackageCard::OnEnter(std::shared_ptr<BaseShopPackageData> data) {
    // The base class goes first: the log reads datas and the timer is keyed by ShopPackageData, so
    // both need the package in place.
    UIStageShopBasePackageCard::OnEnter(std::move(data));
    LogRelicPack(LogEvent_Purchase_IAP_Impression_RelicPack);
    StartTimer();
}

void UIRelicShopPackageCard::StartTimer() {
    // Stops a countdown already running, so that entering the card again doesn't leave an older
    // one beside the new.
    StopTimer();
    // The timer may outlast the card, so its callbacks hold a Ref and test it before touching the
    // card. The text asks for the remaining time afresh on each tick and ignores the timer's own
    // value.
    const Ref self(this);
    TimerManager::Instance()
        ->SetTimerRealtime(ShopPackageData->Key, UtilTime::Now(), GetCoolTime())
        ->AddEvent([self](double) {
            if (!self) return;
            self->timeLeftText->SetText(
                Format("{0} {1}", LocalizeManager::Localize(Localize_Shop29), CountdownText(self->GetCoolTime())));
        })
        ->AddComplete([self] {
            if (self) self->TimerComplete();
        })
        ->OnBuild();
}

void UIRelicShopPackageCard::OnPurchaseItem() {
    StopTimer();
    // A package bought out meanwhile grants nothing, and so is not reported as bought.
    const bool isPurchasable = ShopPackageData && ShopPackageDataExtensions::IsPurchasable(*ShopPackageData);
    UIStageShopBasePackageCard::OnPurchaseItem();
    if (isPurchasable) LogRelicPack(LogEvent_Purchase_IAP_RelicPack);
}

void UIRelicShopPackageCard::OnPurchaseEnd() {
    EventManager::Instance()->OnEvent(eMessage::OnPurchaseRelicPackage);
}

void UIRelicShopPackageCard::SetProductInfo() {
    SetRewardSlots({1, 2, 3});
    UIStageShopBasePackageCard::SetProductInfo();
}

TimeSpan UIRelicShopPackageCard::GetTimerRemain() const {
    return GameData_User_Extensions::GetRemainDayTime(DataManager::UserData());
}

float UIRelicShopPackageCard::GetCoolTime() const {
    return static_cast<float>(GetTimerRemain().TotalSeconds());
}

void UIRelicShopPackageCard::LogRelicPack(std::string_view eventName) const {
    // Taking the front of an empty list would be undefined, so nothing is logged then. The pack is
    // reported by its first reward, which must be a relic for the name to make sense.
    if (datas.empty()) return;
    LogManager::SetEvent(LogData::Create(eventName).SetParametor(
        {{LogParameterName::RELIC_TYPE, RelicTypeName(datas.front().rewardType)}}));
}
