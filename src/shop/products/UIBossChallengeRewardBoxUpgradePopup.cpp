/*
 * A confirm tap starts a store purchase, and the store's success callback runs Grant, which counts
 * the purchase, saves, announces it and replaces this popup with the reward reveal. Both steps
 * look the package up afresh, because time passes in the store between them.
 */
#include "shop/products/UIBossChallengeRewardBoxUpgradePopup.h"

#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/store/StoreManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"

REGISTER_COMPONENT(UIBossChallengeRewardBoxUpgradePopup);

namespace {
// One constant serves both the store call and the reveal, so what is bought and what is shown stay
// the same.
const RewardData kEntitlement{eRewardType::BonusBossChallengeRelic, 0, ""};

std::shared_ptr<ShopBossChallengeRelicBoxPackageData> Package() {
    return DataManager::GameData().ShopBossChallengeRelicBoxPackageData();
}
}  // namespace

void UIBossChallengeRewardBoxUpgradePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Action("OnConfirmClick", &UIBossChallengeRewardBoxUpgradePopup::OnConfirmClick);
}

void UIBossChallengeRewardBoxUpgradePopup::OnConfirmClick() {
    const auto package = Package();
    // A non-null row implies a non-null package, which is why the next test may dereference
    // package after checking row alone.
    const auto* row = package ? DataManager::GetTableShopData(package->Key) : nullptr;
    if (!row || !ShopPackageDataExtensions::IsPurchasable(*package)) return;
    StoreManager::Purchase(*row, {kEntitlement}, [self = Ref(this)] {
        if (self) self->Grant();
    });
}

void UIBossChallengeRewardBoxUpgradePopup::Grant() {
    const auto package = Package();
    // Tested again because the package may have changed while the store was open; one that can no
    // longer be bought is not counted a second time.
    if (!package || !ShopPackageDataExtensions::IsPurchasable(*package)) return;
    // Counted before the save and the message, so that the saved data and the listeners both see
    // the new count.
    Increase(package->userPurchaseCount);
    DataManager::SaveData(0);
    EventManager::Instance()->OnEvent(eMessage::OnPurchaseRelicBoxPackage);
    ClosePopup();
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({kEntitlement})->OnBuild();
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_RelicReward));
}
