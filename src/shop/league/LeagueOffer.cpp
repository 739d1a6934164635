/*
 * Works out the time, the rewards and the taking of an offer that sits in the player's
 * HeroLeaguePackageList. The list decides whether an offer is still valid: both the end of the
 * timer and a successful grant remove it there, and Take refuses one that is missing. Rewards
 * depends on the items owned at the time of the call, and Take grants the list it is handed
 * without working it out again.
 */
#include "shop/league/LeagueOffer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "shop/packages/PackageGrant.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kFirstItemReward = 100;

// Text that does not start with a number, or whose number does not fit an int, gives 0.
int ToInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The coins an item offer is worth once the player holds the item at its grade: the promotion rate to the power of
// the grade below the offered one.
RewardData CoinsFor(const ItemData& item, int offeredGrade) {
    const double rate = DataManager::GetDefineValue(TableKeys::Define_ITEM_PROMOTION_PRICE_RATE);
    const auto coin = item.itemType == eItemType::Weapon ? eRewardType::WeaponCoin : eRewardType::HelmetCoin;
    // With a rate of 3, grade 4 gives 27 coins and grade 1 gives 1; the fraction is dropped.
    return {coin, static_cast<int>(std::pow(rate, offeredGrade - 1))};
}

}  // namespace

namespace LeagueOffer {

std::string TimerKey(const LeaguePackageData& offer) {
    return offer.Key + offer.itemKey;
}

double SecondsLeft(const LeaguePackageData& offer, DateTime now) {
    // An offer made 10 hours ago has 50400 seconds left; past its day the result is negative.
    return kLifetimeSeconds - (now - DateTime(offer.dataTime)).TotalSeconds();
}

std::string TimeText(double seconds) {
    // A late timer may pass a negative value, which shows as 00:00:00. 3725.9 seconds show as
    // 01:02:05.
    const int whole = std::max(0, static_cast<int>(seconds));
    return Format("{0:00}:{1:00}:{2:00}", whole / kSecondsPerHour, whole % kSecondsPerHour / kSecondsPerMinute,
                  whole % kSecondsPerMinute);
}

bool IsItemOffer(const LeaguePackageData& offer) {
    const auto* row = DataManager::GetTableShopData(offer.Key);
    return row && row->rewardType1 >= kFirstItemReward;
}

bool IsHeld(const UserData& user, const LeaguePackageData& offer) {
    // Offers are compared by address, so a copy with the same keys does not count as held.
    return std::ranges::any_of(user.HeroLeaguePackageList, [&](const auto& held) { return held.get() == &offer; });
}

std::vector<RewardData> Rewards(const UserData& user, const LeaguePackageData& offer) {
    std::vector<RewardData> rewards = ShopPackageDataExtensions::GetRewardDatas(offer);
    if (rewards.empty()) return rewards;
    // Only the first reward is adapted to the offer; the others stay as they come from the row.
    RewardData& good = rewards.front();
    if (!IsItemOffer(offer)) {
        // For a coin offer itemKey holds the number of a reward type, not the key of an item.
        good.rewardType = eRewardType{ToInt(offer.itemKey)};
        return rewards;
    }
    const auto owned = FindByKey(user.itemDataList, offer.itemKey);
    if (owned && owned->gradeLevel >= offer.itemGrade) {
        good = CoinsFor(*owned, offer.itemGrade);
    } else {
        good.rewardAmount = ToInt(offer.itemKey);
        good.itemKey = offer.itemKey;
    }
    return rewards;
}

Timer* ArmTimer(const std::shared_ptr<LeaguePackageData>& offer) {
    // The icon and the popup use the same key, so whichever arms last replaces the other's
    // countdown along with its steps.
    TimerManager::Instance()->StopTimer(TimerKey(*offer));
    return TimerManager::Instance()
        ->SetTimerRealtime(TimerKey(*offer), offer->dataTime, kLifetimeSeconds)
        ->AddComplete([weak = std::weak_ptr(offer)] {
            if (const auto gone = weak.lock()) std::erase(DataManager::UserData().HeroLeaguePackageList, gone);
        });
}

bool Take(UserData& user, LeaguePackageData& offer, const std::vector<RewardData>& rewards,
          PopupAction onRevealClosed) {
    if (!IsHeld(user, offer)) return false;
    // Kept alive past its removal from the list, which the grant's save must already see.
    const auto held =
        *std::ranges::find_if(user.HeroLeaguePackageList, [&](const auto& one) { return one.get() == &offer; });
    return PackageGrant::Grant(*held, rewards, std::move(onRevealClosed),
                               [&user, held] { std::erase(user.HeroLeaguePackageList, held); });
}

}  // namespace LeagueOffer
