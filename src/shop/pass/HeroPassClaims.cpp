/*
 * Decides which pass rewards a player may take and pays them, telling plain rewards, boxes and
 * gears apart by the range a reward's number falls in. The paying calls ask IsClaimable first,
 * then change the taken flag and the player's goods together and end in a single save. Claim
 * settles one track at once, while ClaimAll adds up both tracks over the whole list before it
 * grants the sums. A box takes two calls: DrawBoxItem picks an item without touching the player's
 * data, and KeepBoxItem later settles that item and marks the track.
 */
#include "shop/pass/HeroPassClaims.h"

#include <algorithm>
#include <string>

#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/item/ItemData.h"
#include "data/state/pass/PassData.h"
#include "data/state/shop/ItemBoxDraw.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Random.h"

namespace {

// Lower bounds of the number ranges: below 100 a plain reward type, 100 to 999 a box, 1000 to 2999
// an owned flag, 3000 and up a gear's key. So 104 is a box and 3001 a gear.
constexpr int kFirstItemBox = 100;
constexpr int kFirstOwnedFlag = 1000;
constexpr int kFirstGearKey = 3000;
// The only box that the pass table holds, and the only one "get all" pays.
constexpr int kGradeFourBox = static_cast<int>(eRewardType::RandomEquip_Grade4);
constexpr int kMysteryGear = static_cast<int>(eRewardType::MysteryGear);

// Sums by key in the order the keys were first met, which is the order the reveal shows them in.
template <class Key>
class Totals final {
public:
    void Add(const Key& key, int amount) {
        auto found = std::ranges::find(entries, key, &std::pair<Key, int>::first);
        if (found == entries.end()) {
            entries.emplace_back(key, amount);
        } else {
            // Not a plain +, as signed overflow is undefined behaviour in C++.
            found->second = SaturateAdd(found->second, amount);
        }
    }
    bool Has(const Key& key) const {
        return std::ranges::find(entries, key, &std::pair<Key, int>::first) != entries.end();
    }
    bool IsEmpty() const { return entries.empty(); }
    const auto& Entries() const { return entries; }

private:
    std::vector<std::pair<Key, int>> entries;
};

// One gear per count, each drawn from the player's mystery gears; a draw that finds none gives nothing.
std::vector<std::string> DrawMysteryGears(const UserData& user, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        if (const auto drawn = ShopDailyGearExtensions::GetMysteryGear(user.mysteryGearList)) {
            keys.push_back(drawn->Key);
        }
    }
    return keys;
}

RewardData GearReward(int amount, std::string key) {
    return {eRewardType::Gear, amount, std::move(key)};
}

// Adds one track of one level to the totals; false for an owned flag, which "get all" leaves to a single claim.
bool AddToTotals(const UserData& user, const PassData& level, PASS_TYPE track, Totals<int>& types,
                 Totals<std::string>& gears) {
    // The order of the tests matters: a mystery gear is turned into drawn keys here, before the
    // last branch could add up its bare number. Two draws of the same gear become one entry with a
    // total of 2.
    const int type = level.GetRewardType(track);
    const int count = level.GetRewardCount(track);
    if (HeroPassClaims::IsOwnedFlag(type)) return false;
    if (type >= kFirstGearKey) {
        gears.Add(std::to_string(type), count);
    } else if (type == kMysteryGear) {
        for (auto& key : DrawMysteryGears(user, count)) gears.Add(key, 1);
    } else {
        types.Add(type, count);
    }
    return true;
}

}  // namespace

namespace HeroPassClaims {

bool IsItemBox(int rewardType) {
    return rewardType >= kFirstItemBox && rewardType < kFirstOwnedFlag;
}

bool IsOwnedFlag(int rewardType) {
    return rewardType >= kFirstOwnedFlag && rewardType < kFirstGearKey;
}

bool IsReached(const UserData& user, const PassData& level) {
    // A player at pass level 3 has reached the levels 0 to 3, the current one included.
    return GameData_User_Extensions::GetPassLevel(user) >= level.level;
}

bool IsClaimable(const UserData& user, const PassData& level, PASS_TYPE track) {
    if (track == PASS_TYPE::HERO_PASS && !user.HeroPass) return false;
    return IsReached(user, level) && !level.GetRewardGet(track);
}

double SecondsToSeasonEnd(DateTime now) {
    // The end is the first day of the next month, so at 23:50 on 30 April 600 seconds are left,
    // exactly kLastOfferSeconds.
    const DateTime end(now.Year(), now.Month() + 1, 1);
    return (end - now).TotalSeconds();
}

std::vector<RewardData> Claim(GameData& game, PassData& level, PASS_TYPE track) {
    const int type = level.GetRewardType(track);
    if (!IsClaimable(game.userData, level, track) || IsItemBox(type)) return {};
    const int count = level.GetRewardCount(track);

    std::vector<RewardData> rewards;
    // Tested before the ranges, since what is paid is the drawn gears, one reward of amount 1 for
    // each, and not the number itself.
    if (type == kMysteryGear) {
        for (auto& key : DrawMysteryGears(game.userData, count)) rewards.push_back(GearReward(1, std::move(key)));
    } else if (type < kFirstItemBox) {
        rewards.push_back({eRewardType{type}, count});
    } else {
        // Boxes were refused above, so the number is 1000 or more here and serves as the key
        // itself.
        rewards.push_back(GearReward(count, std::to_string(type)));
    }
    // The flag and the rewards must both be in place before the save, or the saved state would
    // hold one without the other.
    level.SetRewardGet(track, true);
    for (const RewardData& reward : rewards) game.AddReward(reward);
    DataManager::SaveData(0);
    return rewards;
}

AllClaimed ClaimAll(GameData& game) {
    const UserData& user = game.userData;
    if (!user.HeroPass) return {};
    Totals<int> types;
    Totals<std::string> gears;
    for (const auto& level : game.userData.passDataList) {
        if (IsClaimable(user, *level, PASS_TYPE::HERO_PASS)) {
            // An owned flag on the paid track keeps the whole level for single claims.
            if (!AddToTotals(user, *level, PASS_TYPE::HERO_PASS, types, gears)) continue;
            // The box stays claimable although its number was added to the totals: the number only
            // signals that a box is waiting, and KeepBoxItem sets the flag when the item is
            // settled.
            if (level->passRewardType != kGradeFourBox) level->SetRewardGet(PASS_TYPE::HERO_PASS, true);
        }
        // The free track is judged on its own, so an owned flag here holds back only this track;
        // the paid reward above stays counted.
        if (IsClaimable(user, *level, PASS_TYPE::FREE) && AddToTotals(user, *level, PASS_TYPE::FREE, types, gears) &&
            level->freeRewardType != kGradeFourBox) {
            level->SetRewardGet(PASS_TYPE::FREE, true);
        }
    }
    if (types.IsEmpty() && gears.IsEmpty()) return {};

    AllClaimed claimed;
    for (const auto& [type, total] : types.Entries()) {
        // Numbers from 100 up are left out of the reveal and the grant, as a box is not a reward
        // that AddReward is handed here.
        if (type < kFirstItemBox) claimed.rewards.push_back({eRewardType{type}, total});
    }
    for (const auto& [key, total] : gears.Entries()) claimed.rewards.push_back(GearReward(total, key));
    for (const RewardData& reward : claimed.rewards) game.AddReward(reward);
    // When the box is the only thing due, rewards is empty and this is still true, so a caller
    // must look at both.
    claimed.isBoxDue = types.Has(kGradeFourBox) && FirstBoxDue(user) != nullptr;
    DataManager::SaveData(0);
    return claimed;
}

std::shared_ptr<PassData> FirstBoxDue(const UserData& user) {
    for (const auto& level : user.passDataList) {
        // The first match in list order wins. After KeepBoxItem has marked that level, the next
        // call finds the following one.
        if (level->passRewardType == kGradeFourBox && IsClaimable(user, *level, PASS_TYPE::HERO_PASS)) return level;
    }
    return nullptr;
}

std::shared_ptr<ItemData> DrawBoxItem(GameData& game, const PassData& level, PASS_TYPE track) {
    const int type = level.GetRewardType(track);
    const auto& items = game.ItemDataList();
    // An empty item list is refused before the draw, as there would be no element to index.
    if (!IsItemBox(type) || !IsClaimable(game.userData, level, track) || items.empty()) return nullptr;

    const auto& owned = items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
    // A fresh object with the owned item's key, so that setting the grade and the lock leaves the
    // player's own item as it is.
    auto drawn = std::make_shared<ItemData>(owned->Key);
    // The grade is the distance from the start of the box range: type 104 gives 104 - 100 = 4.
    ItemDataExtensions::SetGrade(*drawn, type - kFirstItemBox);
    drawn->isLock = false;
    return drawn;
}

bool KeepBoxItem(GameData& game, PassData& level, PASS_TYPE track, const ItemData& drawn) {
    const auto owned = FindByKey(game.ItemDataList(), drawn.Key);
    // The conditions are asked again rather than carried over from DrawBoxItem, because the track
    // may have been taken between the two calls. The owned item is looked up by key, as the drawn
    // one is a separate object.
    if (!owned || !IsItemBox(level.GetRewardType(track)) || !IsClaimable(game.userData, level, track)) return false;
    ItemBoxDraw::KeepOrPayCoins(game, *owned, drawn);
    level.SetRewardGet(track, true);
    DataManager::SaveData(0);
    return true;
}

}  // namespace HeroPassClaims
