/*
 * Shows a package of jewels plus a number of days, and locks its button while days already bought
 * are running. OnEnter pairs the package with its table row, and OnRenewal fills the card and,
 * during the days, starts a countdown whose end calls OnRenewal again. A purchase goes from the
 * click through the store to Grant, which restarts the period by stamping dataTime. The countdown
 * runs under the package's key, and OnLeave stops it by that key.
 */
#include "shop/jewels/UIStageShopJewelAdsSkipPackageCard.h"

#include <cmath>

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/store/StoreManager.h"
#include "shop/jewels/JewelFlight.h"

REGISTER_COMPONENT(UIStageShopJewelAdsSkipPackageCard);

using namespace TableKeys;

namespace {
// Being a double, it keeps the product of days and seconds out of int arithmetic, which would
// overflow from 24856 days on.
constexpr double kSecondsPerDay = 86400;
constexpr int kCountdownParts = 2;
}  // namespace

void UIStageShopJewelAdsSkipPackageCard::Bind(Binder& bind) {
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextProduct1", TextProduct1);
    bind.Field("ImageProduct1", ImageProduct1);
    bind.Field("GoCoolTimeFrame", GoCoolTimeFrame);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Field("ButtonFrame", ButtonFrame);
    bind.Field("TextDurationProduct", TextDurationProduct);
    bind.Field("TextDurationPurchased", TextDurationPurchased);
    bind.Action("OnPurchaseClick", &UIStageShopJewelAdsSkipPackageCard::OnPurchaseClick);
}

void UIStageShopJewelAdsSkipPackageCard::OnEnter(std::shared_ptr<::ShopAdsSkipPackageData> package) {
    ShopAdsSkipPackageData = std::move(package);
    TableShopData = ShopAdsSkipPackageData ? DataManager::GetTableShopData(ShopAdsSkipPackageData->Key) : nullptr;
    OnRenewal();
}

void UIStageShopJewelAdsSkipPackageCard::OnRenewal() {
    // The row is null when there is no package, so this test also covers each later read of the
    // package.
    if (!TableShopData) return;
    const ::TableShopData& row = *TableShopData;
    TextTitle->SetText(LocalizeManager::LocalizeDescription({eRewardType{row.rewardType2}, row.rewardCount2}));
    TextProduct1->SetText(Format("{0} X {1} ", LocalizeManager::Localize(Localize_Shop10), row.rewardCount1));
    ImageProduct1->SetSprite(ResourceManager::GetSpriteJewel(row.rewardCount1));
    TextDurationProduct->SetText(ToText(row.rewardCount2));
    const bool isRunning = ShopAdsSkipPackageDataExtensions::IsCoolTime(*ShopAdsSkipPackageData);
    GoCoolTimeFrame->SetActive(isRunning);
    ButtonFrame->SetInteractable(!isRunning);
    // Past this point the days are running. A card that is not running leaves here with its button
    // open and its countdown frame hidden.
    if (!isRunning) return;
    TextDurationPurchased->SetText(ToText(row.rewardCount2));
    // The timer counts from the purchase, not from the opening of the card: with a rewardCount2 of
    // 30 it spans 2592000 seconds from dataTime. Its steps hold the card by a plain pointer, so
    // OnLeave must be called before the card goes away.
    TimerManager::Instance()
        ->SetTimerRealtime(ShopAdsSkipPackageData->Key, ShopAdsSkipPackageData->dataTime,
                           row.rewardCount2 * kSecondsPerDay)
        ->AddEvent([this](double) {
            using enum eTimeFlag;
            // The time left is read from the package at each step, and the timer's own elapsed
            // value is ignored.
            const TimeSpan left = ShopAdsSkipPackageDataExtensions::GetCoolTime(*ShopAdsSkipPackageData);
            TextCoolTime->SetText(
                Format("{0} : {1}", LocalizeManager::Localize(Localize_Shop43),
                       TimerManager::GetTimeName(left, Day | Hour | Minute | Second, kCountdownParts)));
        })
        ->AddComplete([this] { OnRenewal(); })
        ->OnBuild();
}

void UIStageShopJewelAdsSkipPackageCard::OnLeave() {
    if (ShopAdsSkipPackageData) TimerManager::Instance()->StopTimer(ShopAdsSkipPackageData->Key);
}

// A missing package counts as one that does not show, so a layout can ask for the height before
// OnEnter.
float UIStageShopJewelAdsSkipPackageCard::GetHeight() const {
    const bool isShowing =
        ShopAdsSkipPackageData && ShopAdsSkipPackageDataExtensions::IsShowing(*ShopAdsSkipPackageData);
    return isShowing ? GetNode()->Size().y : 0;
}

void UIStageShopJewelAdsSkipPackageCard::OnPurchaseClick() {
    if (!TableShopData || ShopAdsSkipPackageDataExtensions::IsCoolTime(*ShopAdsSkipPackageData)) return;
    // The store may answer after the card is destroyed; the Ref then tests false and Grant is not
    // run.
    StoreManager::Purchase(*TableShopData, [self = Ref(this)] {
        if (self) self->Grant();
    });
}

void UIStageShopJewelAdsSkipPackageCard::Grant() {
    // Tested again in the store's answer: the days may have been bought in between.
    if (ShopAdsSkipPackageDataExtensions::IsCoolTime(*ShopAdsSkipPackageData)) return;
    const ::TableShopData& row = *TableShopData;
    GameData& game = DataManager::GameData();
    // The price is logged as a whole number, rounded up: 4.99 becomes 5.
    LogManager::SetEvent(LogData::Create(LogEvent_Purchase_IAP_ADSSKIP_30DAY)
                             .SetNumber({row.rewardCount1, static_cast<int>(std::ceil(row.price))}));
    GameData_User_Extensions::AddJewel(game.userData, row.rewardCount1);
    // This stamp starts the period that IsCoolTime is asked about, and the countdown is measured
    // from it. It has to be set before the save and before the shop is told to renew.
    ShopAdsSkipPackageData->dataTime = UtilTime::Now();
    game.AddReward({eRewardType{row.rewardType2}, row.rewardCount2});
    ShopAdsSkipPackageData->userPurchaseCount = SaturateAdd(ShopAdsSkipPackageData->userPurchaseCount, 1);
    DataManager::SaveData(0);
    FlyShopJewels(row.rewardCount1, GetNode()->Position());
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
}
