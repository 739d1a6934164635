#include "shop/products/PackageInfoObjects.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "shop/products/UIProductInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIAdsRemoveInfo);
REGISTER_COMPONENT(UIOfflinePackageInfo);
REGISTER_COMPONENT(UIVacationPackageInfo);

namespace {

bool IsPurchasable(const std::shared_ptr<ShopStaticPackageData>& package) {
    return package && ShopPackageDataExtensions::IsPurchasable(*package);
}

}  // namespace

void UIAdsRemoveInfo::Bind(Binder& bind) {
    bind.Action("OnClick", &UIAdsRemoveInfo::OnClick);
}

void UIAdsRemoveInfo::OnEnable() {
    if (DataManager::GameData().HasReward(eRewardType::SkipAdsAll)) SetActive(false);
}

void UIAdsRemoveInfo::OnClick() {
    const auto& package = DataManager::GameData().ShopCompleteAdsSkipPackageData;
    if (!package) return;
    UIPopupManager::Instance()
        ->AddPopup<UIProductInfoPopup>()
        ->SetData(package)
        ->OnPurchaseItem([self = Ref(this)] {
            if (self) self->SetActive(false);
        })
        ->OnBuild();
}

void UIOfflinePackageInfo::Bind(Binder& bind) {
    bind.Action("OnClick", &UIOfflinePackageInfo::OnClick);
}

void UIOfflinePackageInfo::OnEnable() {
    if (!IsPurchasable(DataManager::GameData().ShopOfflinePackageData)) SetActive(false);
}

void UIOfflinePackageInfo::OnClick() {
    const auto package = DataManager::GameData().ShopOfflinePackageData;
    if (!package) return;
    UIPopupManager::Instance()
        ->AddPopup<UIProductInfoPopup>()
        ->SetData(package)
        ->SetTitle(LocalizeManager::Localize(TableKeys::Localize_Shop1003))
        ->OnPurchaseItem([self = Ref(this), package] {
            LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_OfflinePack));
            package->dataTime = UtilTime::Now();
            if (self) self->SetActive(false);
        })
        ->OnBuild();
}

bool UIVacationPackageInfo::IsAvailable() {
    return Templates::Current().Contains("UIVacationPackagePopup");
}

void UIVacationPackageInfo::Bind(Binder& bind) {
    bind.Action("OnClick", &UIVacationPackageInfo::OnClick);
}

void UIVacationPackageInfo::OnEnable() {
    if (!IsAvailable() || !IsPurchasable(DataManager::GameData().ShopVacationPackageData)) SetActive(false);
}

// TODO(vacation): opens the vacation package popup with the package, a close action that goes on into the vacation
// (the training frame's vacation click) and a purchase action that hides this object and logs the vacation pack.
void UIVacationPackageInfo::OnClick() {}
