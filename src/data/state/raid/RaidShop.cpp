/*
 * Builds the raid shop's skin groups from the player's own skin lists and carries out its
 * purchases. Prices come from the skin and shop tables or the define table, and balances from
 * UserData. A purchase checks everything first, then takes the coins, then hands the goods to
 * GameData::AddReward, so a refusal changes nothing.
 */
#include "data/state/raid/RaidShop.h"

#include <charconv>
#include <cmath>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/enums/BattleEnums.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/records/ItemTables.h"
#include "data/tables/records/ShopTables.h"

namespace RaidShop {

namespace {

// Keeps the order of the player's list, on which the grouping by position depends. Skins without a
// table row are left out.
std::vector<std::shared_ptr<SkinData>> RaidSkinsOf(const RecordList<SkinData>& skins, eClassType classType) {
    std::vector<std::shared_ptr<SkinData>> found;
    for (const auto& skin : skins) {
        const TableSkinItemData* row = DataManager::GetTableSkinItemData(skin->Key);
        if (row && row->classType == static_cast<int>(classType) &&
            row->gainType == static_cast<int>(eSkinGainType::Raid)) {
            found.push_back(skin);
        }
    }
    return found;
}

// Skin rewards carry their row's key as a number; a key that is none gives no skin.
int ParseKey(std::string_view key) {
    int number = 0;
    // Reads leading digits only: "12" gives 12, while text that does not start with a number
    // leaves the 0 set above.
    std::from_chars(key.data(), key.data() + key.size(), number);
    return number;
}

}  // namespace

std::vector<SkinGroup> SkinGroups(eClassType classType) {
    UserData& user = DataManager::UserData();
    const auto costumes = RaidSkinsOf(user.skinCostumeDataList, classType);
    const auto items = RaidSkinsOf(user.skinItemDataList, classType);
    std::vector<SkinGroup> groups;
    // Two costumes and four items make 6 / 3 = 2 groups; the second takes costume 1 and items 2
    // and 3, counted from 0. Pieces are matched by position alone, so both lists must run through
    // the elements in the same order.
    const size_t count = (costumes.size() + items.size()) / 3;
    for (size_t g = 0; g < count; ++g) {
        // A lopsided table may leave a group short of a piece; its card stays empty.
        const auto at = [](const auto& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
        groups.push_back({at(costumes, g), at(items, 2 * g), at(items, 2 * g + 1)});
    }
    return groups;
}

eCoinType PriceCoin(const TableSkinItemData& row) {
    return GameData_Raid_Extensions::ToCoinType(static_cast<eElemental>(row.elemental));
}

RewardData SkinReward(const TableSkinItemData& row) {
    const bool isCostume = row.skinType == static_cast<int>(eSkinType::Costume);
    // The second value is the skin's key here, not an amount.
    return {isCostume ? eRewardType::SkinCostume : eRewardType::SkinItem, ParseKey(row.Key)};
}

RewardData NeededItemReward(const ItemData& item) {
    return {eRewardType::RandomEquip_Grade1, 1, item.Key};
}

int NeededItemPrice() {
    return static_cast<int>(DataManager::GetDefineValue(TableKeys::Define_RAID_ITEM_PRICE));
}

bool BuyJewelOffer(const TableShopData& offer) {
    UserData& user = DataManager::UserData();
    // At a price of 10.5, a balance of 10 is refused, while a balance of 11 is accepted and pays
    // 10.
    if (offer.price > static_cast<float>(user.raidJewel)) return false;
    GameData_User_Extensions::AddRaidJewel(user, -static_cast<int>(std::trunc(offer.price)));
    DataManager::GameData().AddReward({static_cast<eRewardType>(offer.rewardType1), 1});
    return true;
}

bool BuySkin(const SkinData& skin) {
    const TableSkinItemData* row = DataManager::GetTableSkinItemData(skin.Key);
    if (!row || skin.isGain) return false;
    UserData& user = DataManager::UserData();
    const eCoinType coin = PriceCoin(*row);
    // The balance checked and the one charged use the same coin, taken from the skin's element.
    if (GameData_User_Extensions::GetRaidElemetalJewel(user, coin) < row->gainPrice) return false;
    GameData_User_Extensions::AddRaidElemetalJewel(user, coin, -row->gainPrice);
    DataManager::GameData().AddReward(SkinReward(*row));
    return true;
}

bool BuyNeededItem(const ItemData& item) {
    UserData& user = DataManager::UserData();
    // A locked item is one the player does not own yet, so an unlocked one is refused before the
    // balance matters.
    if (!item.isLock || user.raidJewel < NeededItemPrice()) return false;
    GameData_User_Extensions::AddRaidJewel(user, -NeededItemPrice());
    DataManager::GameData().AddReward(NeededItemReward(item));
    return true;
}

}  // namespace RaidShop
