// The three gold gears of the day.
#include "data/state/shop/ShopDailyData.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/shop/DailySlots.h"
#include "engine/serial/Archive.h"

namespace {

constexpr int kGearOfferCount = 3;
constexpr float kSecondsPerMinute = 60;

}  // namespace

// Builds the gear once from its table row and keeps it. The table gives minutes and the gear wants
// seconds, so 30 becomes 1800. When the row is missing, the gear carries its key and default
// values.
const std::shared_ptr<GearData>& ShopDailyGearData::GearData() const {
    if (gearData || Key.empty()) return gearData;
    gearData = std::make_shared<::GearData>();
    gearData->Key = Key;
    if (const auto* row = DataManager::GetTableGearData(Key)) {
        gearData->rate = row->gearRate;
        gearData->duration = static_cast<float>(row->gearMinite) * kSecondsPerMinute;
    }
    return gearData;
}

void ShopDailyGearData::Serialize(Archive& archive) {
    BaseShopPackageData::Serialize(archive);
    archive.Field("isPurchase", isPurchase);
}

namespace ShopDailyGearExtensions {

OfferList& ReflashDailyGear(OfferList& offers) {
    if (DailySlots::BeginDay(offers, DataManager::UserData().gearDailyTime)) ReflashAll(offers);
    // Runs on every call, not just after a redraw, so a loaded list is put in order too. Gears of
    // equal price keep their relative order.
    std::ranges::stable_sort(offers, {}, [](const auto& offer) { return GetPrice(*offer); });
    return offers;
}

void ReflashAll(OfferList& offers) {
    offers.clear();
    // Each pass sees the gears added before it, which keeps the three distinct. With fewer
    // candidates than passes the list simply ends up shorter.
    for (int i = 0; i < kGearOfferCount; ++i) Reflash(offers);
}

void Reflash(OfferList& offers) {
    const auto gear =
        RandomCalculator(FindAll(DataManager::UserData().shopGearList, [&](const GearDailyData& candidate) {
            // A chance of zero or less takes a gear out of the draw altogether.
            return candidate.chance > 0 && !FindByKey(offers, candidate.Key);
        }));
    if (gear) offers.push_back(std::make_shared<ShopDailyGearData>(gear->Key));
}

std::shared_ptr<GearDailyData> RandomCalculator(const CandidateList& candidates) {
    if (candidates.empty()) return nullptr;
    std::vector<int> weights;
    for (const auto& candidate : candidates) weights.push_back(candidate->chance);
    // The drawn index refers to the weights, which were filled in the order of the candidates and
    // so fit this list as well.
    return candidates[Util::RandomCalculator(weights)];
}

// Draws from the list as given; unlike Reflash it does not leave out gears already on offer.
std::shared_ptr<GearDailyData> GetMysteryGear(const CandidateList& candidates) {
    return RandomCalculator(candidates);
}

int GetPrice(const ShopDailyGearData& offer) {
    const auto* row = DataManager::GetTableGearData(offer.Key);
    return row ? row->gearPrice : 0;
}

}  // namespace ShopDailyGearExtensions
