// Packages: shop rows whose rewards are granted together, and the rules of when each kind is on offer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/state/shop/ShopData.h"

struct ItemData;
struct RewardData;

struct BaseShopPackageData : ShopData {
    SerializeDateTime dataTime;  // When it was last offered or, for static and video-skip packages, taken.
    bool isShowing = false;
    int userPurchaseCount = 0;

    using ShopData::ShopData;

    void Serialize(Archive& archive);
};

// Takes turns with the others of its kind on the shop's cards.
struct ShopStaticPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

// Offered for a while on reaching a world.
struct ShopFloatingPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopJewelPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopAdsSkipPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopRaidTicketPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopGoldGearPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopHeroPassPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopBossChallengeTicketPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

struct ShopBossChallengeRelicBoxPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

// One of these is on offer each day.
struct ShopRelicPackageData final : BaseShopPackageData {
    using BaseShopPackageData::BaseShopPackageData;
};

// Offered once, when its hero class has been opened.
struct ShopHeroPackageData final : BaseShopPackageData {
    std::string itemKey;
    bool isPurchase = false;
    int levelPackageOpen = 0;

    using BaseShopPackageData::BaseShopPackageData;

    // The package's own item of `itemKey`; null without a key.
    const std::shared_ptr<::ItemData>& ItemData() const;

    void Serialize(Archive& archive);

private:
    mutable std::shared_ptr<::ItemData> itemData;
};

// Offered after a hard-won raid.
struct ShopRaidPackageData final : BaseShopPackageData {
    bool isPurchase = false;

    using BaseShopPackageData::BaseShopPackageData;

    void Serialize(Archive& archive);
};

// A template of the colosseum's offers, or a copy of one that was offered to the player.
struct LeaguePackageData final : BaseShopPackageData {
    std::string itemKey;  // An item's key, or a coin's reward type in digits.
    int itemGrade = 0;
    bool isPurchase = false;

    using BaseShopPackageData::BaseShopPackageData;

    // The package's own item of `itemKey`; null without a key.
    const std::shared_ptr<::ItemData>& ItemData() const;

    void Serialize(Archive& archive);

private:
    mutable std::shared_ptr<::ItemData> itemData;
};

namespace ShopPackageDataExtensions {

// False also for a package whose row is gone.
bool IsPurchasable(const BaseShopPackageData& package);
std::vector<RewardData> GetRewardDatas(const ShopData& package);

}  // namespace ShopPackageDataExtensions

namespace ShopStaticPackageDataExtensions {

// Seconds from a purchase until the next package takes the card.
int GetCoolTime(const ShopStaticPackageData& package);
TimeSpan GetRestockTimeRemain(const ShopStaticPackageData& package);
bool IsRestockTimeRemain(const ShopStaticPackageData& package);
bool IsShowTimer(const ShopStaticPackageData& package);

}  // namespace ShopStaticPackageDataExtensions

// Floating, hero and raid packages all stay on offer for their row's time.
namespace TimedPackageExtensions {

// Seconds the offer stays.
float GetCoolTime(const BaseShopPackageData& package);
TimeSpan GetDisappearTimeRemain(const BaseShopPackageData& package);
bool IsDisappearTimeRemain(const BaseShopPackageData& package);

}  // namespace TimedPackageExtensions

namespace ShopFloatingPackageDataExtensions = TimedPackageExtensions;
namespace ShopRaidPackageDataExtensions = TimedPackageExtensions;

namespace ShopHeroPackageDataExtensions {

using namespace TimedPackageExtensions;

// Whether the package's item is still better than the player's.
bool IsItemVaild(const ShopHeroPackageData& package);

}  // namespace ShopHeroPackageDataExtensions

namespace ShopRelicPackageExtensions {

// Today's offer, chosen and stamped when there is none yet; null when no package qualifies.
std::shared_ptr<ShopRelicPackageData> GetRelicPackageData(const RecordList<ShopRelicPackageData>& packages);
bool CanPurchase(const ShopRelicPackageData& package);

}  // namespace ShopRelicPackageExtensions

namespace ShopAdsSkipPackageDataExtensions {

bool IsShowing(const ShopAdsSkipPackageData& package);
// What is left of the days without videos that the package bought.
TimeSpan GetCoolTime(const ShopAdsSkipPackageData& package);
bool IsCoolTime(const ShopAdsSkipPackageData& package);

}  // namespace ShopAdsSkipPackageDataExtensions
