// The six relic offers of the day.
#include "data/state/shop/ShopDailyData.h"

#include <utility>

#include "core/Collections.h"
#include "data/DataManager.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/DailySlots.h"
#include "engine/serial/Archive.h"

void ShopDailyRelicData::Serialize(Archive& archive) {
    ShopData::Serialize(archive);
    archive.Field("itemKey", itemKey);
    archive.Field("isPurchase", isPurchase);
}

namespace ShopDailyRelicExtensions {

OfferList& ReflashDailyRelic(OfferList& offers) {
    // On the same day the list is returned as it is, so purchased offers keep their mark.
    if (DailySlots::BeginDay(offers, DataManager::UserData().relicDailyTime)) ReflashAll(offers);
    return offers;
}

void ReflashAll(OfferList& offers) {
    offers.clear();
    for (int slot = 1; slot <= DailySlots::kCount; ++slot) Reflash(offers, slot);
}

void Reflash(OfferList& offers, int slot) {
    // Every row of the slot is equally likely; unlike the deals, neither weights nor the offers
    // already listed play a part.
    const auto* row = ListExtensions::Random(DailySlots::GetRows(eShopItemType::RelicDaily, slot));
    if (!row) return;

    auto offer = std::make_shared<ShopDailyRelicData>(row->Key);
    if (eRewardType{row->rewardType} == eRewardType::RandomRelic) {
        // The best stage must lie beyond the boss's unlock stage: a boss with unlock stage 10
        // counts from a best stage of 11.
        const auto* openBoss = ListExtensions::Random(DataManager::Instance()->TableBossChallengeDictionary.Where(
            [](const auto& boss) { return boss.unlcokStage < DataManager::StageData().bestStage; }));
        // Leaves the slot without an offer rather than listing a relic offer that names no relic.
        if (!openBoss) return;
        offer->itemKey = openBoss->relicKey;
    }
    DailySlots::Insert(offers, std::move(offer), slot);
}

eNoticeIconMarkType GetNoticeIconMark(const ShopDailyRelicData& offer) {
    const auto* row = DataManager::GetTableShopDailyData(offer.Key);
    // The row is tested first, so an offer whose key is no longer in the table gets no mark.
    return NoticeIf(row && eShopItemPriceType{row->priceType} == eShopItemPriceType::None && !offer.isPurchase);
}

}  // namespace ShopDailyRelicExtensions
