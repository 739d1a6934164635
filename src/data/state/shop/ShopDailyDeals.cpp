// The six daily deals.
#include "data/state/shop/ShopDailyData.h"

#include <algorithm>
#include <utility>

#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/DailySlots.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/serial/Archive.h"

// The base is built first, so Key is already set when the discount is drawn from it.
// GetDiscountRate may read nothing but the key here, since the offer is still under construction.
ShopDailyData::ShopDailyData(std::string_view key)
    : ShopData(key), discountRate(ShopDailyDataExtensions::GetDiscountRate(*this)) {}

// Built on first use and then kept, so itemKey has to be set before the first call; a later change
// of the key would not show. This is a separate item, so unlocking and grading it leaves the
// player's own record alone.
const std::shared_ptr<ItemData>& ShopDailyData::ItemData() const {
    if (itemData || itemKey.empty()) return itemData;
    itemData = std::make_shared<::ItemData>(itemKey);
    itemData->isLock = false;
    if (const auto* row = DataManager::GetTableShopDailyData(Key)) {
        ItemDataExtensions::SetGrade(*itemData, ItemDataExtensions::GetRewardGrade(eRewardType{row->rewardType}));
    }
    return itemData;
}

// The built item is not stored, as it can be made again from itemKey. The discount has to be
// stored, because it was drawn at random and the price would otherwise change after loading.
void ShopDailyData::Serialize(Archive& archive) {
    ShopData::Serialize(archive);
    archive.Field("itemKey", itemKey);
    archive.Field("stoneKey", stoneKey);
    archive.Field("discountRate", discountRate);
    archive.Field("isPurchase", isPurchase);
}

namespace ShopDailyDataExtensions {
namespace {

constexpr float kDiscountStep = 0.1f;
// Serves both as the progress needed before stones are offered and as the lowest stone a deal can
// hold.
constexpr int kLowestStoneStep = 2;

// Whether the player could make use of what the row sells.
bool HasSomethingToSell(const TableShopDailyData& row) {
    const eRewardType reward{row.rewardType};
    // Reflash draws the item again and uses it without a null check, so rows that fail this test
    // must be removed before the pick.
    if (GameData::IsItemRewardType(reward)) return DataManager::GameData().GetRandomItemData(reward) != nullptr;
    return reward != eRewardType::MergeStone || DataManager::UserData().discoveryMergeItemStep >= kLowestStoneStep;
}

// Both ends of a row's stretch count, which moves one unit of weight from the last row to the first.
const TableShopDailyData* PickByWeight(const RowList<TableShopDailyData>& rows) {
    int total = 0;
    for (const auto* row : rows) total += row->appearProbability;
    // With weights 30 and 70 the roll runs from 0 to 99: 0 to 30 takes the first row, while 31 to
    // 99 becomes 1 to 69 and takes the second.
    int roll = Random::Range(0, total);
    for (const auto* row : rows) {
        if (roll <= row->appearProbability) return row;
        roll -= row->appearProbability;
    }
    // Reached when there are no rows, which the caller treats as a slot without an offer.
    return nullptr;
}

// A stone some steps below the best one the player has made.
std::string DrawStoneKey(const TableShopDailyData& row) {
    const int stepsBelow = row.pieceValue.size() >= 2 ? Random::Range(row.pieceValue[0], row.pieceValue[1]) : 0;
    // With a best step of 7 and a draw of 3 below, the stone is of step 4; with a best step of 3
    // the same draw would give 0 and is lifted to 2.
    const int step = std::max(kLowestStoneStep, DataManager::UserData().discoveryMergeItemStep - stepsBelow);
    const auto* stone = DataManager::GetTableMergeData(step);
    if (!stone) stone = DataManager::GetTableMergeData(kLowestStoneStep);
    return stone ? stone->Key : "";
}

// A purchased deal never counts as outgrown, so it stays in the list as sold until the next day
// instead of making room for a new one.
bool IsOutgrown(const ShopDailyData& offer) {
    const auto* row = DataManager::GetTableShopDailyData(offer.Key);
    if (!row || offer.isPurchase || offer.itemKey.empty()) return false;
    const auto owned = FindByKey(DataManager::UserData().itemDataList, offer.itemKey);
    return owned &&
           !ItemDataExtensions::IsImprovedBy(*owned, ItemDataExtensions::GetRewardGrade(eRewardType{row->rewardType}));
}

}  // namespace

OfferList& ReflashDataList(OfferList& offers) {
    // BeginDay also writes the stamp, so a true result has to be followed by the full redraw; a
    // second call on the same day would return false.
    if (DailySlots::BeginDay(offers, DataManager::UserData().shopDailyTime)) {
        ReflashAll(offers);
        return offers;
    }
    // The size is read again on each pass, since a replacement that finds no candidate leaves the
    // list one shorter.
    for (int slot = 1; slot <= std::ssize(offers); ++slot) {
        if (IsOutgrown(*offers[slot - 1])) Reflash(offers, *offers[slot - 1], slot);
    }
    return offers;
}

void ReflashAll(OfferList& offers) {
    // Must come before the draws, because Reflash passes over rows whose key is still on offer.
    offers.clear();
    for (int slot = 1; slot <= DailySlots::kCount; ++slot) Reflash(offers, slot);
}

void Reflash(OfferList& offers, const ShopDailyData& offer, int slot) {
    // Compares addresses only, since this may destroy the offer that the parameter refers to; it
    // must not be read afterwards. Erasing first also lets the same row be drawn again.
    std::erase_if(offers, [replaced = &offer](const auto& other) { return other.get() == replaced; });
    Reflash(offers, slot);
}

void Reflash(OfferList& offers, int slot) {
    auto candidates = DailySlots::GetRows(eShopItemType::Daily, slot);
    std::erase_if(candidates,
                  [&](const auto* row) { return FindByKey(offers, row->Key) || !HasSomethingToSell(*row); });
    const auto* row = PickByWeight(candidates);
    if (!row) return;

    auto offer = std::make_shared<ShopDailyData>(row->Key);
    const eRewardType reward{row->rewardType};
    if (GameData::IsItemRewardType(reward)) offer->itemKey = DataManager::GameData().GetRandomItemData(reward)->Key;
    if (reward == eRewardType::MergeStone) offer->stoneKey = DrawStoneKey(*row);
    DailySlots::Insert(offers, std::move(offer), slot);
}

float GetDiscountRate(const ShopDailyData& offer) {
    const auto* row = DataManager::GetTableShopDailyData(offer.Key);
    // The drawn index counts tenths, so index 3 is a discount of 0.3. A missing row means no
    // discount.
    return row ? static_cast<float>(Util::Math::ProbabilityRateIndex(row->discountProbabiltyList)) * kDiscountStep : 0;
}

int GetPrice(const ShopDailyData& offer) {
    const auto* row = DataManager::GetTableShopDailyData(offer.Key);
    if (!row) return 0;
    const auto* stone = DataManager::GetTableMergeData(offer.stoneKey);
    // A stone's price grows with its step: a row price of 100 and a stone of step 4 give 100 * 5 =
    // 500.
    return stone && eRewardType{row->rewardType} == eRewardType::MergeStone ? row->price * (stone->step + 1)
                                                                            : row->price;
}

int GetDiscountPrice(const ShopDailyData& offer) {
    if (offer.discountRate <= 0) return GetPrice(offer);
    // A price of 500 at a rate of 0.3 becomes 0.7 * 500 = 350. Without a discount the integer
    // price is returned above, untouched by float rounding.
    return RoundToInt((1 - offer.discountRate) * static_cast<float>(GetPrice(offer)));
}

}  // namespace ShopDailyDataExtensions
