// The offers that change every day: six deals, three gold gears and six relic offers. Nothing happens at midnight; a
// list is renewed when its screen next asks for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/state/shop/ShopPackageData.h"

enum class eNoticeIconMarkType;
struct GearData;
struct GearDailyData;

struct ShopDailyData final : ShopData {
    std::string itemKey;
    std::string stoneKey;
    float discountRate = 0;
    bool isPurchase = false;

    ShopDailyData() = default;
    // Draws the discount.
    explicit ShopDailyData(std::string_view key);

    // The item on offer, at the offered grade; null when the deal is for something else.
    const std::shared_ptr<::ItemData>& ItemData() const;

    void Serialize(Archive& archive);

private:
    mutable std::shared_ptr<::ItemData> itemData;
};

struct ShopDailyGearData final : BaseShopPackageData {
    bool isPurchase = false;

    using BaseShopPackageData::BaseShopPackageData;

    const std::shared_ptr<::GearData>& GearData() const;

    void Serialize(Archive& archive);

private:
    mutable std::shared_ptr<::GearData> gearData;
};

struct ShopDailyRelicData final : ShopData {
    std::string itemKey;  // The relic of a random-relic offer.
    bool isPurchase = false;

    using ShopData::ShopData;

    void Serialize(Archive& archive);
};

namespace ShopDailyDataExtensions {

using OfferList = RecordList<ShopDailyData>;

// Draws new deals on a new day; on the same day replaces only those for an item the player has outgrown.
OfferList& ReflashDataList(OfferList& offers);
void ReflashAll(OfferList& offers);
// Replaces the offer by a new draw for the slot. Slots count from 1.
void Reflash(OfferList& offers, const ShopDailyData& offer, int slot);
void Reflash(OfferList& offers, int slot);
// A fresh draw of the discount.
float GetDiscountRate(const ShopDailyData& offer);
int GetPrice(const ShopDailyData& offer);
int GetDiscountPrice(const ShopDailyData& offer);

}  // namespace ShopDailyDataExtensions

namespace ShopDailyGearExtensions {

using OfferList = RecordList<ShopDailyGearData>;
using CandidateList = RecordList<GearDailyData>;

// Draws new gears on a new day; the cheapest comes first.
OfferList& ReflashDailyGear(OfferList& offers);
void ReflashAll(OfferList& offers);
// Adds one gear that is not on offer yet.
void Reflash(OfferList& offers);
// A pick weighted by chance; null from an empty list.
std::shared_ptr<GearDailyData> RandomCalculator(const CandidateList& candidates);
std::shared_ptr<GearDailyData> GetMysteryGear(const CandidateList& candidates);
int GetPrice(const ShopDailyGearData& offer);

}  // namespace ShopDailyGearExtensions

namespace ShopDailyRelicExtensions {

using OfferList = RecordList<ShopDailyRelicData>;

// Draws new offers on a new day.
OfferList& ReflashDailyRelic(OfferList& offers);
void ReflashAll(OfferList& offers);
void Reflash(OfferList& offers, int slot);
// Marks a free offer that has not been taken.
eNoticeIconMarkType GetNoticeIconMark(const ShopDailyRelicData& offer);

}  // namespace ShopDailyRelicExtensions
