// What the raid shop sells and what a purchase takes: raid-jewel offers, the elemental skin sets of each hero class,
// and the item a skin needs. Each purchase takes the price and grants the goods together; the caller saves at once.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/state/reward/RewardData.h"

enum class eClassType;
enum class eCoinType;
struct ItemData;
struct SkinData;
struct TableShopData;
struct TableSkinItemData;

namespace RaidShop {

// A costume and the two item skins of its element.
using SkinGroup = std::array<std::shared_ptr<SkinData>, 3>;

// The class's raid skins in groups of three, as far as there are whole groups.
std::vector<SkinGroup> SkinGroups(eClassType classType);
// The elemental good that a raid skin is priced in.
eCoinType PriceCoin(const TableSkinItemData& row);
// The reward that hands the skin over.
RewardData SkinReward(const TableSkinItemData& row);
// The item a skin is worn on, bought first for raid jewels while it is locked.
RewardData NeededItemReward(const ItemData& item);
int NeededItemPrice();

// The price is compared whole but taken truncated. False, with nothing changed, when raid jewels are short.
bool BuyJewelOffer(const TableShopData& offer);
// False, with nothing changed, for a skin already gained or goods that are short.
bool BuySkin(const SkinData& skin);
// False, with nothing changed, when raid jewels are short or the item is owned already.
bool BuyNeededItem(const ItemData& item);

}  // namespace RaidShop
