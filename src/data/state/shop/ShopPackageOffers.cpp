// Which packages are on offer just now.
#include "data/state/GameData.h"

#include "core/Collections.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/shop/ShopPackageData.h"

namespace {

using ShopPackageDataExtensions::IsPurchasable;
using TimedPackageExtensions::IsDisappearTimeRemain;

// Works on the base type, so the static, hero and raid lists share it. A package that is already
// showing, or can no longer be bought, is passed over.
bool IsWaitingItsTurn(const BaseShopPackageData& package) {
    return !package.isShowing && IsPurchasable(package);
}

// When an offer's time runs out its flag stays set; the time check is what takes it out of the
// lists below.
bool IsOnOffer(const BaseShopPackageData& package) {
    return package.isShowing && IsDisappearTimeRemain(package);
}

// A hero package names its hero by the key of the class's row, in the place of its first reward's amount.
bool IsHeroOpen(const UserData& user, const ShopHeroPackageData& package) {
    // The row is used without a null check. Callers test IsWaitingItsTurn first, and that is false
    // for a package whose row is gone, so keep that order in the condition.
    const std::string heroKey = std::to_string(DataManager::GetTableShopData(package.Key)->rewardCount1);
    const auto heroLine = FindFirst(user.factoryLineDataList, [&](const FactoryLineData& line) {
        const auto* row = DataManager::GetTableFactoryLineData(line.Key);
        return row && row->unitKey == heroKey;
    });
    return heroLine && heroLine->classType <= user.factoryLinePurchaseClassType;
}

bool IsAskedForByItsRaid(const GameData& game, const ShopRaidPackageData& package) {
    // The row's index is the raid type this package belongs to. Without a record of that raid the
    // package is not asked for.
    const auto raid = game.GetRaidStageData(eRaidType{DataManager::GetTableShopData(package.Key)->index});
    return raid && GameData_Raid_Extensions::IsShowPackage(*raid);
}

}  // namespace

std::shared_ptr<ShopAdsSkipPackageData> GameData::GetAdsSkipPackageData(std::string_view key) const {
    return FindByKey(userData.shopAdsSkipPackageList, key);
}

std::shared_ptr<ShopRaidTicketPackageData> GameData::ShopRaidTicketPackageData() const {
    return ListExtensions::GetFirst(userData.shopRaidTicketPackageList);
}

std::shared_ptr<ShopBossChallengeTicketPackageData> GameData::ShopBossChallengeTicketPackageData() const {
    return ListExtensions::GetFirst(userData.shopBossChallengeTicketPackageList);
}

std::shared_ptr<ShopBossChallengeRelicBoxPackageData> GameData::ShopBossChallengeRelicBoxPackageData() const {
    return ListExtensions::GetFirst(userData.shopBossChallengeRelicBoxPackageList);
}

// Not a plain getter: each call marks the first waiting package as showing, so the next call moves
// on to another one. Null once none is waiting.
std::shared_ptr<ShopStaticPackageData> GameData::GetShowStaticData() {
    auto next = FindFirst(userData.shopStaticPackageList, IsWaitingItsTurn);
    if (next) next->isShowing = true;
    return next;
}

// With a best world index of 2, the packages at 0 and 1 are shown and those from 2 on are hidden.
// Each package that can still be bought is stamped with the present time, so a call also restarts
// offers already running. The rest keep their flag and time.
void GameData::SetShowFloatingPackage() {
    // There is one package for each world left behind, in list order.
    int worldIndex = 0;
    for (const auto& package : userData.shopFloatingPackageList) {
        if (IsPurchasable(*package)) {
            package->isShowing = worldIndex < CurrentBestWorldIndex();
            package->dataTime = UtilTime::Now();
        }
        // Counts packages that were skipped too; otherwise every later package would be matched
        // with the wrong world.
        ++worldIndex;
    }
}

bool GameData::IsShowLastFloatingData() {
    const auto& packages = userData.shopFloatingPackageList;
    // The newest package belongs to the world just left: a best world index of 3 looks at position
    // 2. In the first world the position is -1 and the answer is false, as it is when there are
    // more worlds than packages.
    const int position = CurrentBestWorldIndex() - 1;
    return position >= 0 && position < std::ssize(packages) && packages[position]->isShowing;
}

// Goes by the flag alone and does not look at the time left.
std::shared_ptr<ShopFloatingPackageData> GameData::GetShowFloatingData(bool isLast) const {
    const auto showing =
        FindAll(userData.shopFloatingPackageList, [](const auto& package) { return package.isShowing; });
    return isLast ? ListExtensions::GetLast(showing) : ListExtensions::GetFirst(showing);
}

std::shared_ptr<ShopHeroPackageData> GameData::GetHeroPackageData() const {
    return FindFirst(userData.shopHeroPackageDataList, [this](const auto& package) {
        return IsWaitingItsTurn(package) && IsHeroOpen(userData, package);
    });
}

RecordList<ShopHeroPackageData> GameData::GetShowHeroPackageList() const {
    return FindAll(userData.shopHeroPackageDataList, IsOnOffer);
}

std::shared_ptr<ShopRaidPackageData> GameData::GetRaidPackageData() {
    return FindFirst(userData.shopRaidPackageDataList, [this](const auto& package) {
        return IsWaitingItsTurn(package) && IsAskedForByItsRaid(*this, package);
    });
}

// Writes as well as reads: a package whose time is over starts again while its raid still asks for
// it. This must come before the filter, so that a renewed package is in the same answer. Renewal
// leaves the flag alone, so a package that was not showing stays out.
RecordList<ShopRaidPackageData> GameData::GetShowRaidPackageList() {
    for (const auto& package : userData.shopRaidPackageDataList) {
        const bool isRenewed =
            !IsDisappearTimeRemain(*package) && IsPurchasable(*package) && IsAskedForByItsRaid(*this, *package);
        if (isRenewed) package->dataTime = UtilTime::Now();
    }
    return FindAll(userData.shopRaidPackageDataList, IsOnOffer);
}
