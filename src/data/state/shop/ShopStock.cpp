// Brings the shop's records in line with its tables, and answers what the rest of the game asks of the shop.
#include "data/state/GameData.h"

#include "TableKeys/Shop.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"

namespace {

constexpr size_t kMaxStaticPackages = 4;
// Never on offer, even where a table or an old save still holds it.
constexpr std::string_view kWithdrawnPackage = "401030008";
// A new player waits this long for the first timed item box, whatever its cool time.
constexpr double kFirstBoxSeconds = 3600;

// FindOrAdd leaves a record that is already there as it is, so running this for each row at every
// start only fills gaps and keeps the player's progress.
void AddRecordOfRow(GameData& game, const TableShopData& row) {
    UserData& user = game.userData;
    const auto addTo = [&](auto& records) { FindOrAdd(records, row.Key); };

    // No return here: a row priced in ads gets a record in this list and also in the list of its
    // own type.
    if (eShopItemPriceType{row.priceType} == eShopItemPriceType::AD) addTo(user.ShopADItemDataList);
    switch (eShopItemType{row.shopItemType}) {
        case eShopItemType::Jewel: return addTo(game.ShopJewelDataList);
        case eShopItemType::TimeTicket: return addTo(game.ShopTimeTicketDataList);
        case eShopItemType::RaidJewel: return addTo(game.ShopRaidJewelDataList);
        case eShopItemType::ItemBox: return addTo(user.shopItemBoxList);
        case eShopItemType::FloatingPackage: return addTo(user.shopFloatingPackageList);
        case eShopItemType::AdsSkipPackage: return addTo(user.shopAdsSkipPackageList);
        case eShopItemType::HeroPackage: return addTo(user.shopHeroPackageDataList);
        case eShopItemType::RaidTicketPackage: return addTo(user.shopRaidTicketPackageList);
        case eShopItemType::RaidPackage: return addTo(user.shopRaidPackageDataList);
        case eShopItemType::GoldGear: return addTo(user.shopGoldGearPackageDataList);
        case eShopItemType::HeroPass: return addTo(user.shopHeroPassPackageDataList);
        case eShopItemType::HeroLeague: return addTo(user.leaguePackageList);
        case eShopItemType::BossChallengeTicket: return addTo(user.shopBossChallengeTicketPackageList);
        case eShopItemType::BossChallengeRelic: return addTo(user.shopBossChallengeRelicBoxPackageList);
        case eShopItemType::RelicPackage: return addTo(user.shopRelicPackageList);
        case eShopItemType::StaticPackage:
            // The table's order decides which static packages get a record. Once the list holds
            // four, later rows are passed over.
            if (user.shopStaticPackageList.size() < kMaxStaticPackages) addTo(user.shopStaticPackageList);
            return;
        default: return;
    }
}

}  // namespace

void GameData::InitializeData_Shop() {
    for (const auto& row : DataManager::Instance()->TableShopDictionary) {
        const eShopItemType type{row.shopItemType};
        if (type == eShopItemType::JewelPackage) FindOrAdd(userData.shopJewelPackageList, row.Key);
        if (type != eShopItemType::ItemBox) continue;
        const auto box = FindOrAdd(userData.shopItemBoxList, row.Key);
        // The stamp is set back so that the cool time ends in an hour. With a cool time of 86400
        // seconds it lies 82800 seconds in the past, which leaves 3600 to wait.
        if (row.Key == TableKeys::Shop_401010008)
            box->dataTime = UtilTime::Now().AddSeconds(kFirstBoxSeconds - row.purchaseCoolTime);
    }
}

// Records come first, because the members set below are looked up in the lists that the loops
// fill.
void GameData::OnStart_Shop() {
    for (const auto& row : DataManager::Instance()->TableShopDictionary) AddRecordOfRow(*this, row);
    // Has to follow the loop above, which would add the package again if the table still has its
    // row.
    std::erase_if(userData.shopFloatingPackageList,
                  [](const auto& package) { return package->Key == kWithdrawnPackage; });
    for (const auto& row : DataManager::Instance()->TableShopRaidDictionary) {
        if (eShopItemType{row.shopItemType} == eShopItemType::RaidGood) FindOrAdd(userData.shopRaidList, row.Key);
    }

    // These members share their records with the player's lists, so a change through either is
    // seen in both. Each is null when its list has no such key, which for the static packages can
    // also come from the limit of four.
    ShopJewelAdsSkipPackageData = GetAdsSkipPackageData(TableKeys::Shop_401070001);
    ShopCompleteAdsSkipPackageData = GetAdsSkipPackageData(TableKeys::Shop_401070002);
    ShopOfflinePackageData = FindByKey(userData.shopStaticPackageList, TableKeys::Shop_401020003);
    ShopVacationPackageData = FindByKey(userData.shopStaticPackageList, TableKeys::Shop_401020004);
    ShopUnlimitGearPackageData = FindByKey(userData.shopGoldGearPackageDataList, TableKeys::Shop_401100002);
    ShopHeroPassPackageData = FindByKey(userData.shopHeroPassPackageDataList, TableKeys::Shop_401100003);
    effectInfinite = 0;
}

// A reward that skips all ads, or a jewel package whose days are still running, frees every type
// of ad. The fairy reward frees fairy ads only.
bool GameData::IsFreeAds(eRewardAdsType type) const {
    if (HasReward(eRewardType::SkipAdsAll)) return true;
    if (ShopJewelAdsSkipPackageData && ShopAdsSkipPackageDataExtensions::IsCoolTime(*ShopJewelAdsSkipPackageData))
        return true;
    return type == eRewardAdsType::Fairy && HasReward(eRewardType::SkipAdsFairy);
}

// Picks the first jewel offer that gives at least `count` and answers the picture at the same
// place. With offers of 100, 500 and 1200, a count of 300 gets the second picture. This needs the
// offers in rising order and the enum's values in sequence from Handful. A count above the last
// offer gets Handful.
eShopJewelType GameData::GetSpriteJewel(int count) const {
    int pile = static_cast<int>(eShopJewelType::Handful);
    for (const auto& good : ShopJewelDataList) {
        if (DataManager::GetTableShopData(good->Key)->rewardCount1 >= count) return eShopJewelType{pile};
        ++pile;
    }
    return eShopJewelType::Handful;
}

void GameData::SetEffectInfinite(const Infinite& gold) {
    effectInfinite = gold;
}

void GameData::SubEffectInfinite(const Infinite& gold) {
    effectInfinite -= gold;
}
