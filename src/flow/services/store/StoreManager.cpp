/*
 * Turns a shop row into an offer, passes it to the platform's store and runs the grant if the
 * player says yes. The flag in PendingPurchase spans the time from the request to the answer and
 * lets one purchase through at a time. The store must answer every request, since only its answer
 * clears the flag.
 */
#include "flow/services/store/StoreManager.h"

#include <utility>

#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/OutsideServices.h"

namespace {

struct PendingPurchase {
    bool isWaiting = false;

    static PendingPurchase& Current() { return Engine::Current().Service<PendingPurchase>(); }
};

std::string NameOf(const Sprite* sprite) {
    // A reward without a sprite gives an empty name, which the sheet of LocalStore shows as a line
    // without a picture.
    return sprite ? sprite->name : std::string();
}

StoreOffer MakeOffer(const TableShopData& row, const std::vector<RewardData>& contents) {
    StoreOffer offer{.productId = row.Key,
                     .name = Format(LocalizeManager::Localize(row.nameKey), row.rewardCount1),
                     .picture = row.IconName};
    for (const RewardData& reward : contents) {
        offer.contents.push_back({LocalizeManager::Localize(reward.rewardType, reward.rewardAmount, reward.itemKey),
                                  NameOf(ResourceManager::GetSprite(reward.rewardType, reward.itemKey))});
    }
    return offer;
}

}  // namespace

void StoreManager::Purchase(const TableShopData& row, Method::FunctionVoid onBought) {
    Purchase(row, ShopPackageDataExtensions::GetRewardDatas(ShopData(row.Key)), std::move(onBought));
}

void StoreManager::Purchase(const TableShopData& row, const std::vector<RewardData>& contents,
                            Method::FunctionVoid onBought) {
    IStore* store = OutsideServices::Current().store.get();
    PendingPurchase& pending = PendingPurchase::Current();
    // Neither case calls `onBought` or reports anything; the caller simply gets no purchase.
    if (!store || pending.isWaiting) return;
    // Set before the call, because a store may answer at once. Set afterwards, the flag would stay
    // on after such an answer and block later purchases.
    pending.isWaiting = true;
    store->Purchase(MakeOffer(row, contents), [onBought = std::move(onBought)](bool isBought) mutable {
        // Cleared on yes and no alike, and before the grant, so `onBought` can itself start
        // another purchase.
        PendingPurchase::Current().isWaiting = false;
        if (isBought && onBought) std::exchange(onBought, {})();
    });
}

bool StoreManager::IsWaiting() {
    return PendingPurchase::Current().isWaiting;
}
