/*
 * Runs a package purchase from the check of the offer through the store's answer to the saved
 * rewards and their reveal. `BuyThen` checks the offer, opens the store and ends in `Take`; `Buy`
 * adds the reveal to it, while `Grant` goes through `Take` to the reveal without the store.
 */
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

namespace {

void Reveal(const std::vector<RewardData>& rewards, PopupAction onRevealClosed) {
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData(rewards)
        ->OnCloseCallback(std::move(onRevealClosed))
        ->OnBuild();
}

}  // namespace

bool Take(BaseShopPackageData& package, const std::vector<RewardData>& rewards, const Method::FunctionVoid& withGrant) {
    if (!ShopPackageDataExtensions::IsPurchasable(package)) return false;
    GameData& game = DataManager::GameData();
    for (const RewardData& reward : rewards) game.AddReward(reward);
    Increase(package.userPurchaseCount);
    // Has to come before the save, or its change would not be part of it.
    if (withGrant) withGrant();
    DataManager::SaveData(0);
    return true;
}

bool Grant(BaseShopPackageData& package, const std::vector<RewardData>& rewards, PopupAction onRevealClosed,
           const Method::FunctionVoid& withGrant) {
    if (!Take(package, rewards, withGrant)) return false;
    Reveal(rewards, std::move(onRevealClosed));
    return true;
}

void BuyThen(std::shared_ptr<BaseShopPackageData> package, const TableShopData* row, std::vector<RewardData> rewards,
             Method::FunctionVoid onTaken, std::function<bool()> isStillOffered) {
    // Refers to the parameters, so it serves just for the check at the tap; the store's answer may
    // come after they are gone and uses what it captured by value. The null test on `package` must
    // stay in front of the call.
    const auto isOffered = [&package, &isStillOffered] {
        return ShopPackageDataExtensions::IsPurchasable(*package) && (!isStillOffered || isStillOffered());
    };
    if (!package || !row || !isOffered()) return;
    StoreManager::Purchase(
        *row, rewards, [package, rewards, onTaken = std::move(onTaken), isStillOffered = std::move(isStillOffered)] {
            if (isStillOffered && !isStillOffered()) return;
            if (Take(*package, rewards) && onTaken) onTaken();
        });
}

void Buy(std::shared_ptr<BaseShopPackageData> package, const TableShopData* row, std::vector<RewardData> rewards,
         PopupAction onRevealClosed, std::function<bool()> isStillOffered) {
    // Copied before `rewards` is moved on, since the reveal needs the list as well.
    std::vector<RewardData> shown = rewards;
    BuyThen(
        std::move(package), row, std::move(rewards),
        [shown = std::move(shown), onRevealClosed = std::move(onRevealClosed)] { Reveal(shown, onRevealClosed); },
        std::move(isStillOffered));
}

}  // namespace PackageGrant
