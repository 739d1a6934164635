// What the shop's daily lists have in common: numbered slots, and a stamp of the day they were drawn.
#pragma once

#include <algorithm>
#include <utility>

#include "core/SerializeDateTime.h"
#include "core/Util.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/enums/ShopEnums.h"
#include "data/state/IGameData.h"

namespace DailySlots {

inline constexpr int kCount = 6;

// True, and stamps the day, when the list is empty or was drawn on an earlier day.
template <class Offer>
bool BeginDay(const RecordList<Offer>& offers, SerializeDateTime& stamp) {
    const DateTime now = UtilTime::Now();
    if (!offers.empty() && stamp.Days() >= now.DayNumber()) return false;
    stamp = now;
    return true;
}

inline RowList<TableShopDailyData> GetRows(eShopItemType type, int slot) {
    return DataManager::Instance()->TableShopDailyDictionary.Where([&](const TableShopDailyData& row) {
        return eShopItemType{row.shopItemType} == type && Util::Find(slot, row.numberList);
    });
}

// When an earlier slot found no offer, the later ones move up.
template <class Offer>
void Insert(RecordList<Offer>& offers, std::shared_ptr<Offer> offer, int slot) {
    offers.insert(offers.begin() + std::clamp(slot - 1, 0, static_cast<int>(offers.size())), std::move(offer));
}

}  // namespace DailySlots
