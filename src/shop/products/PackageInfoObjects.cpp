/*
 * Package offers outside the shop hide themselves in OnEnable when there is nothing left to sell,
 * and on a tap open a popup whose purchase callback hides them again. Each step reads the package
 * afresh from GameData, so nothing is kept between enabling and the tap. The callbacks run much
 * later than the tap and therefore hold the component through a Ref that they test first.
 */
#include "shop/products/PackageInfoObjects.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/vacation/UIVacationPackagePopup.h"
#include "progression/training/UIStageStateTraining.h"
#include "progression/training/UITrainingFrame.h"
#include "shop/products/UIProductInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIAdsRemoveInfo);
REGISTER_COMPONENT(UIOfflinePackageInfo);
REGISTER_COMPONENT(UIVacationPackageInfo);

namespace {

// A null package counts as not purchasable, so OnEnable can pass GameData's pointer on without a
// test of its own.
bool IsPurchasable(const std::shared_ptr<ShopStaticPackageData>& package) {
    return package && ShopPackageDataExtensions::IsPurchasable(*package);
}

}  // namespace

void UIAdsRemoveInfo::Bind(Binder& bind) {
    bind.Action("OnClick", &UIAdsRemoveInfo::OnClick);
}

void UIAdsRemoveInfo::OnEnable() {
    // Decided by the reward the player holds, not by the state of a package.
    if (DataManager::GameData().HasReward(eRewardType::SkipAdsAll)) SetActive(false);
}

void UIAdsRemoveInfo::OnClick() {
    const auto& package = DataManager::GameData().ShopCompleteAdsSkipPackageData;
    // The popup's SetData reads the package's Key at once, so a missing package has to stop here.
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
    // SetTitle has to follow SetData, which writes a title of its own from the first reward.
    UIPopupManager::Instance()
        ->AddPopup<UIProductInfoPopup>()
        ->SetData(package)
        ->SetTitle(LocalizeManager::Localize(TableKeys::Localize_Shop1003))
        ->OnPurchaseItem([self = Ref(this), package] {
            // The log and the time stamp stand outside the self test: they belong to the purchase
            // and must happen even if this object has gone. The package is captured by value,
            // which keeps it alive until then.
            LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_OfflinePack));
            package->dataTime = UtilTime::Now();
            if (self) self->SetActive(false);
        })
        ->OnBuild();
}

void UIVacationPackageInfo::Bind(Binder& bind) {
    bind.Action("OnClick", &UIVacationPackageInfo::OnClick);
}

void UIVacationPackageInfo::OnEnable() {
    if (!IsPurchasable(DataManager::GameData().ShopVacationPackageData)) SetActive(false);
}

void UIVacationPackageInfo::OnClick() {
    const auto package = DataManager::GameData().ShopVacationPackageData;
    // The user's own flag is tested as well, so an object still on show after the purchase opens
    // nothing.
    if (DataManager::UserData().VacationPackage || !package) return;
    UIPopupManager::Instance()
        ->AddPopup<UIVacationPackagePopup>()
        ->SetData(package)
        ->OnPurchaseItem([self = Ref(this)] {
            if (self) self->SetActive(false);
            LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_IAP_VacationPack));
        })
        ->OnCloseCallback([] {
            // The lookup gives null when there is no such stage to be had, and the frame can be
            // null too; in either case closing the popup leads nowhere.
            const auto* screen = GameStateManager::Instance()->GetUIStage<UIStageStateTraining>();
            if (auto* frame = screen ? screen->GetFrame<UITrainingFrame>() : nullptr) frame->OnVacationClick();
        })
        ->OnBuild();
}
