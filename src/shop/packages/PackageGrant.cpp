#include "shop/packages/PackageGrant.h"

#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "flow/services/store/StoreManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"

namespace PackageGrant {

bool Grant(BaseShopPackageData& package, const std::vector<RewardData>& rewards, PopupAction onRevealClosed,
           const Method::FunctionVoid& withGrant) {
    if (!ShopPackageDataExtensions::IsPurchasable(package)) return false;
    GameData& game = DataManager::GameData();
    for (const RewardData& reward : rewards) game.AddReward(reward);
    Increase(package.userPurchaseCount);
    if (withGrant) withGrant();
    DataManager::SaveData(0);
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData(rewards)
        ->OnCloseCallback(std::move(onRevealClosed))
        ->OnBuild();
    return true;
}

void Buy(std::shared_ptr<BaseShopPackageData> package, const TableShopData* row, std::vector<RewardData> rewards,
         PopupAction onRevealClosed, std::function<bool()> isStillOffered) {
    const auto isOffered = [&package, &isStillOffered] {
        return ShopPackageDataExtensions::IsPurchasable(*package) && (!isStillOffered || isStillOffered());
    };
    if (!package || !row || !isOffered()) return;
    StoreManager::Purchase(
        *row, rewards,
        [package, rewards, onRevealClosed = std::move(onRevealClosed), isStillOffered = std::move(isStillOffered)] {
            if (isStillOffered && !isStillOffered()) return;
            Grant(*package, rewards, onRevealClosed);
        });
}

}  // namespace PackageGrant
