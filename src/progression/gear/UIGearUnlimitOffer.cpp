/*
 * Decides whether the package can be offered, and opens its popup with a callback that records the
 * purchase.
 */
#include "progression/gear/UIGearUnlimitOffer.h"

#include "TableKeys/LogEvent.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "shop/products/UIGearUnlimitPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace UIGearUnlimitOffer {

bool IsOffered() {
    const auto& package = DataManager::GameData().ShopUnlimitGearPackageData;
    return package && ShopPackageDataExtensions::IsPurchasable(*package);
}

void Open() {
    // A missing package, or one that can't be bought, makes this do nothing, so callers need not
    // ask first.
    if (!IsOffered()) return;
    const auto package = DataManager::GameData().ShopUnlimitGearPackageData;
    UIPopupManager::Instance()
        ->AddPopup<UIGearUnlimitPopup>()
        ->SetData(package)
        ->OnPurchaseItem([package] {
            // The package is captured by value, because Open's local is gone when a later purchase
            // calls this.
            LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_Unlimit_Gear2));
            package->dataTime = UtilTime::Now();
        })
        ->OnBuild();
}

}  // namespace UIGearUnlimitOffer
