/*
 * Answers what a package contains, whether it can still be bought and how long its timer runs.
 * Records hold a start time and a purchase count, while the shop table supplies limits, durations
 * and rewards. The same stored time means different things by package kind: the start of a
 * restock, of a limited showing, of a day's relic offer or of an ad-free period. Mostly this only
 * reads; choosing the relic package also stamps the chosen record.
 */
#include "data/state/shop/ShopPackageData.h"

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/item/ItemData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/serial/Archive.h"

namespace {

// A package may be given another item later, so the kept one counts only while its key still matches.
const std::shared_ptr<ItemData>& GetPackageItem(std::shared_ptr<ItemData>& kept, const std::string& key) {
    // Clears the kept item along with the key, so a package that loses its item does not go on
    // showing the old one.
    if (key.empty()) {
        kept = nullptr;
    } else if (!kept || kept->Key != key) {
        kept = std::make_shared<ItemData>(key);
    }
    return kept;
}

}  // namespace

void BaseShopPackageData::Serialize(Archive& archive) {
    ShopData::Serialize(archive);
    archive.Field("dataTime", dataTime);
    archive.Field("isShowing", isShowing);
    archive.Field("userPurchaseCount", userPurchaseCount);
}

// The kept item is a cache that is refreshed even in a const call. The returned reference is to
// that cache, so a later call after a key change alters what it points to.
const std::shared_ptr<ItemData>& ShopHeroPackageData::ItemData() const {
    return GetPackageItem(itemData, itemKey);
}

void ShopHeroPackageData::Serialize(Archive& archive) {
    BaseShopPackageData::Serialize(archive);
    archive.Field("itemKey", itemKey);
    archive.Field("isPurchase", isPurchase);
    archive.Field("levelPackageOpen", levelPackageOpen);
}

void ShopRaidPackageData::Serialize(Archive& archive) {
    BaseShopPackageData::Serialize(archive);
    archive.Field("isPurchase", isPurchase);
}

// The item is built from the key alone; itemGrade is not applied to it here.
const std::shared_ptr<ItemData>& LeaguePackageData::ItemData() const {
    return GetPackageItem(itemData, itemKey);
}

void LeaguePackageData::Serialize(Archive& archive) {
    BaseShopPackageData::Serialize(archive);
    archive.Field("itemKey", itemKey);
    archive.Field("itemGrade", itemGrade);
    archive.Field("isPurchase", isPurchase);
}

namespace ShopPackageDataExtensions {

bool IsPurchasable(const BaseShopPackageData& package) {
    const auto* row = DataManager::GetTableShopData(package.Key);
    // A table count of 0 means no limit. With a count of 2, a package bought once is still on sale
    // and one bought twice is not.
    return row && (row->purchaseCount == 0 || package.userPurchaseCount < row->purchaseCount);
}

std::vector<RewardData> GetRewardDatas(const ShopData& package) {
    const auto* row = DataManager::GetTableShopData(package.Key);
    if (!row) return {};
    std::vector<RewardData> rewards = {{eRewardType{row->rewardType1}, row->rewardCount1},
                                       {eRewardType{row->rewardType2}, row->rewardCount2},
                                       {eRewardType{row->rewardType3}, row->rewardCount3},
                                       {eRewardType{row->rewardType4}, row->rewardCount4}};
    // Unused columns are dropped and the rest close up, so an index in the result need not match
    // the column number: rewards in columns 1 and 3 end up at 0 and 1.
    std::erase_if(rewards, [](const RewardData& reward) { return reward.rewardType == eRewardType::None; });
    return rewards;
}

}  // namespace ShopPackageDataExtensions

namespace ShopStaticPackageDataExtensions {

// The wait is one shared setting, so the package itself is not looked at.
int GetCoolTime(const ShopStaticPackageData&) {
    return DataManager::GetDefineInt(TableKeys::Define_PACKAGE_REFRESHTIME);
}

TimeSpan GetRestockTimeRemain(const ShopStaticPackageData& package) {
    return package.dataTime.AddSecond(GetCoolTime(package)) - UtilTime::Now();
}

bool IsRestockTimeRemain(const ShopStaticPackageData& package) {
    return GetRestockTimeRemain(package) > TimeSpan();
}

bool IsShowTimer(const ShopStaticPackageData& package) {
    // The timer matters only to a package that is sold out; one that can still be bought shows
    // none even while the time runs.
    return IsRestockTimeRemain(package) && !ShopPackageDataExtensions::IsPurchasable(package);
}

}  // namespace ShopStaticPackageDataExtensions

namespace TimedPackageExtensions {

float GetCoolTime(const BaseShopPackageData& package) {
    const auto* row = DataManager::GetTableShopData(package.Key);
    // Without a row the duration is zero, so a package started in the past counts as expired.
    return row ? row->purchaseCoolTime : 0;
}

TimeSpan GetDisappearTimeRemain(const BaseShopPackageData& package) {
    return package.dataTime.AddSecond(GetCoolTime(package)) - UtilTime::Now();
}

bool IsDisappearTimeRemain(const BaseShopPackageData& package) {
    return GetDisappearTimeRemain(package) > TimeSpan();
}

}  // namespace TimedPackageExtensions

namespace ShopHeroPackageDataExtensions {

bool IsItemVaild(const ShopHeroPackageData& package) {
    const auto& offered = package.ItemData();
    const auto owned = FindByKey(DataManager::UserData().itemDataList, package.itemKey);
    // The offer has to beat the owned item: grade 4 against an owned 3 is valid, against an owned
    // 4 it is not. An item missing from the player's list makes the package invalid as well.
    return offered && owned && owned->gradeLevel < offered->gradeLevel;
}

}  // namespace ShopHeroPackageDataExtensions

namespace ShopRelicPackageExtensions {

// Keeps showing the package stamped today as long as it can be bought, and otherwise draws a new
// one. Buying today's package up to its limit therefore brings another on the next call, if one
// qualifies.
std::shared_ptr<ShopRelicPackageData> GetRelicPackageData(const RecordList<ShopRelicPackageData>& packages) {
    const DateTime now = UtilTime::Now();
    auto offer = FindFirst(packages, [&](const auto& package) {
        return package.dataTime.Days() >= now.DayNumber() && ShopPackageDataExtensions::IsPurchasable(package);
    });
    if (offer) return offer;

    offer = ListExtensions::Random(FindAll(packages, CanPurchase));
    // The stamp is what makes later calls today return this same package instead of drawing again.
    // With no package to choose from the result is null.
    if (offer) offer->dataTime = now;
    return offer;
}

bool CanPurchase(const ShopRelicPackageData& package) {
    if (!ShopPackageDataExtensions::IsPurchasable(package)) return false;

    // The relics are numbered like the bosses that drop them.
    const UserData& user = DataManager::UserData();
    const int position =
        DataManager::GetTableShopData(package.Key)->rewardType1 - static_cast<int>(eRewardType::Relic1);
    // Also turns away packages whose first reward lies outside the relic range, which would
    // otherwise index past the list.
    if (position < 0 || position >= std::ssize(user.bossChallengeList)) return false;
    const auto* boss = user.bossChallengeList[position]->TableData();
    // Reaching the unlock stage is not enough: with an unlock stage of 20 the best stage must be
    // at least 21.
    return boss && boss->unlcokStage < user.stageData.bestStage;
}

}  // namespace ShopRelicPackageExtensions

namespace ShopAdsSkipPackageDataExtensions {

bool IsShowing(const ShopAdsSkipPackageData&) {
    const GameData& game = DataManager::GameData();
    // Depends on the player alone, not on the package: shown from the end of the factory tutorial
    // until the reward that skips all ads is owned.
    return game.IsTutorialComplete(eTutorialState::FactoryManagement) && !game.HasReward(eRewardType::SkipAdsAll);
}

TimeSpan GetCoolTime(const ShopAdsSkipPackageData& package) {
    const auto* row = DataManager::GetTableShopData(package.Key);
    // The second reward's count is read as a number of days, so 7 keeps the period running for a
    // week from the stored time. Without a row it is zero days.
    return package.dataTime + TimeSpan::FromDays(row ? row->rewardCount2 : 0) - UtilTime::Now();
}

bool IsCoolTime(const ShopAdsSkipPackageData& package) {
    return GetCoolTime(package) > TimeSpan();
}

}  // namespace ShopAdsSkipPackageDataExtensions
