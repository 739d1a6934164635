/*
 * Fills in the shop cards of hero and raid packages and reports their purchase. Both take their
 * countdown from `TimedPackageExtensions` through the shared timed card and ask for four reward
 * slots. A purchase ends with an event that closes the offer's popup, followed by a log entry
 * where one applies.
 */
#include "shop/packages/UIHeroPackageCard.h"

#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/skin/SkinData.h"
#include "data/tables/records/BattleTables.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIHeroPackageCard);
REGISTER_COMPONENT(UIRaidPackageCard);

namespace {
constexpr int kHydragonRaid = 1001;
constexpr int kFrostQueenRaid = 1002;
}  // namespace

void UITimedPackageCard::OnPurchaseItem() {
    // Stopped first, so that the countdown is not running while the base class handles the
    // purchase.
    StopTimer();
    UIStageShopBasePackageCard::OnPurchaseItem();
}

TimeSpan UITimedPackageCard::GetTimerRemain() const {
    return TimedPackageExtensions::GetDisappearTimeRemain(*ShopPackageData);
}

float UITimedPackageCard::GetCoolTime() const {
    return TimedPackageExtensions::GetCoolTime(*ShopPackageData);
}

bool UITimedPackageCard::IsTimerEnd() const {
    return TimedPackageExtensions::IsDisappearTimeRemain(*ShopPackageData);
}

void UIHeroPackageCard::SetProductInfo() {
    SetRewardSlots({1, 2, 3, 4});
    const auto& package = static_cast<const ShopHeroPackageData&>(*ShopPackageData);
    if (!datas.empty() && TableShopData) {
        const int grade = TableShopData->rewardType1 - static_cast<int>(eRewardType::RandomEquip_Grade1) + 1;
        // The first entry follows the package's item key: when it is empty the reward is weapon
        // coins by grade, so a type two above `RandomEquip_Grade1` takes the value of grade 3.
        datas[0] =
            package.itemKey.empty()
                ? RewardData{eRewardType::WeaponCoin, SkinDataExtensions::GetGradeValue(grade), ""}
                : RewardData{eRewardType{TableShopData->rewardType1}, TableShopData->rewardCount1, package.itemKey};
    }
    // Comes last so that the base class works with the replaced first entry.
    UIStageShopBasePackageCard::SetProductInfo();
}

void UIHeroPackageCard::OnPurchaseEnd() {
    EventManager::Instance()->OnEvent(eMessage::OnPurchaseHeroPackage);
    // The event has gone out by now, so the popup hears of the purchase even without a row; just
    // the log needs one.
    if (!TableShopData) return;
    if (const auto* hero = DataManager::GetTableCharacterData(std::to_string(TableShopData->rewardCount1))) {
        LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_HeroPack).SetNumber({hero->classType}));
    }
}

void UIRaidPackageCard::SetProductInfo() {
    SetRewardSlots({1, 2, 3, 4});
    UIStageShopBasePackageCard::SetProductInfo();
}

void UIRaidPackageCard::OnPurchaseEnd() {
    EventManager::Instance()->OnEvent(eMessage::OnPurchaseRaidPackage);
    // Without a row the raid is 0, which matches neither pack and logs nothing.
    const int raid = TableShopData ? TableShopData->index : 0;
    if (raid == kFrostQueenRaid) LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_FrozenPack));
    if (raid == kHydragonRaid) LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_HydragonPack));
}
