/*
 * Decides when a losing player gets a league offer and builds it. MakeOffer picks a random hero of
 * the team, and ItemOffer tries to offer the next grade of that hero's weapon or helmet. CoinOffer
 * takes over when there is no item to improve or it is already on offer. Either way the offer
 * starts as a copy of a shop row and then gets its own item key, by which IsOffered recognises it
 * later.
 */
#include "modes/colosseum/rules/ColosseumLeague.h"

#include <algorithm>

#include "TableKeys/Shop.h"
#include "core/Collections.h"
#include "core/UtilRandom.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"

using namespace TableKeys;

namespace {

constexpr int kLossStreak = 2;
// Compared with <=, so a player holding one offer can still get a second, and one holding two
// cannot.
constexpr std::size_t kMostOffersHeld = 1;
constexpr float kEvenChance = 50;

bool IsOffered(const UserData& user, std::string_view itemKey) {
    return std::ranges::any_of(user.HeroLeaguePackageList,
                               [&](const auto& offer) { return offer->itemKey == itemKey; });
}

// Copies the row, because the callers write the item key and grade into the result and the shop's
// own row must stay as it is. The copy is stamped with the current time.
std::shared_ptr<LeaguePackageData> CopyOf(std::string_view key) {
    const auto row = FindByKey(DataManager::GameData().LeaguePackageList(), key);
    if (!row) return nullptr;
    auto offer = std::make_shared<LeaguePackageData>(*row);
    offer->dataTime = UtilTime::Now();
    return offer;
}

// The row goes by the item's present grade, not the one offered: an item of grade 2 takes
// Shop_401110003 and is offered at grade 3. Grade 1 and any grade outside 2 to 4 take the default
// row.
std::string_view RowForGrade(int grade) {
    switch (grade) {
        case 2: return Shop_401110003;
        case 3: return Shop_401110004;
        case 4: return Shop_401110005;
        default: return Shop_401110002;
    }
}

std::shared_ptr<LeaguePackageData> CoinOffer(const UserData& user) {
    auto offer = CopyOf(Shop_401110001);
    if (!offer) return nullptr;
    const std::string weapon = std::to_string(static_cast<int>(eRewardType::WeaponCoin));
    const std::string helmet = std::to_string(static_cast<int>(eRewardType::HelmetCoin));
    std::string coin = Util::Math::GetProbability() < kEvenChance ? weapon : helmet;
    // Coins are told apart by their reward type written as a number, in the same field as item
    // keys. With at most one offer held, as IsOfferDue demands, the other coin cannot be on offer
    // as well.
    if (IsOffered(user, coin)) coin = coin == weapon ? helmet : weapon;
    offer->itemKey = coin;
    return offer;
}

std::shared_ptr<LeaguePackageData> ItemOffer(const UserData& user, const FactoryLineData& hero) {
    const auto weaponMachine = FactoryDataExtensions::GetMachineWeapon(hero);
    const auto helmetMachine = FactoryDataExtensions::GetMachineHelmet(hero);
    const auto weapon = weaponMachine ? weaponMachine->ItemData() : nullptr;
    const auto helmet = helmetMachine ? helmetMachine->ItemData() : nullptr;
    if (!weapon || !helmet) return CoinOffer(user);
    const bool weaponDone = ItemDataExtensions::IsMaxGrade(*weapon);
    const bool helmetDone = ItemDataExtensions::IsMaxGrade(*helmet);
    if (weaponDone && helmetDone) return CoinOffer(user);

    std::shared_ptr<ItemData> item;
    // When just one of the two items can still rise, it is taken without a draw.
    if (weaponDone != helmetDone) {
        item = weaponDone ? helmet : weapon;
    } else {
        item = Util::Math::GetProbability() < kEvenChance ? weapon : helmet;
        if (IsOffered(user, item->Key)) item = item == weapon ? helmet : weapon;
    }
    // Still needed after the swap above: the only item that can rise may be on offer already, and
    // that branch has not checked it.
    if (IsOffered(user, item->Key)) return CoinOffer(user);

    auto offer = CopyOf(RowForGrade(item->gradeLevel));
    if (!offer) return nullptr;
    offer->itemKey = item->Key;
    offer->itemGrade = item->gradeLevel + 1;
    return offer;
}

}  // namespace

namespace ColosseumLeague {

bool IsOfferDue(const UserData& user) {
    return user.pvpLoses >= kLossStreak && !user.todayLeaguePack &&
           user.HeroLeaguePackageList.size() <= kMostOffersHeld;
}

std::shared_ptr<LeaguePackageData> MakeOffer(UserData& user) {
    // Set before anything can fail, so an empty team or a missing shop row also uses up the day's
    // offer.
    user.todayLeaguePack = true;
    if (user.pvpPickHero.empty()) return nullptr;
    auto offer = ItemOffer(user, *ListExtensions::Random(user.pvpPickHero));
    if (offer) user.HeroLeaguePackageList.push_back(offer);
    return offer;
}

}  // namespace ColosseumLeague
