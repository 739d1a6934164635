/*
 * Stores the shop's permanent goods and works out from their last use whether they are ready
 * again. Each record keeps just its key and what the player did; waiting times and limits are
 * looked up in the shop table on every question.
 */
#include "data/state/shop/ShopData.h"

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/reward/RewardData.h"
#include "engine/serial/Archive.h"

// Key belongs to the base, so it is assigned in the body instead of the initializer list.
ShopData::ShopData(std::string_view key) {
    Key = key;
}

void ShopItemBoxData::Serialize(Archive& archive) {
    ShopData::Serialize(archive);
    archive.Field("dataTime", dataTime);
}

void ShopADItemData::Serialize(Archive& archive) {
    ShopData::Serialize(archive);
    archive.Field("dataTime", dataTime);
    archive.Field("dailyWatch", dailyWatch);
}

void ShopRaidGoodData::Serialize(Archive& archive) {
    ShopData::Serialize(archive);
    archive.Field("itemKey", itemKey);
    archive.Field("isPurchase", isPurchase);
}

namespace {

TimeSpan GetCoolTimeLeft(const ShopData& good, DateTime since) {
    const auto* row = DataManager::GetTableShopData(good.Key);
    // A last use at 12:00 with a wait of 600 seconds leaves six minutes at 12:04. Without a row
    // the wait is zero, so the good is ready at once.
    return since.AddSeconds(row ? row->purchaseCoolTime : 0) - UtilTime::Now();
}

}  // namespace

namespace ShopItemBoxDataExtensions {

TimeSpan GetCoolTime(const ShopItemBoxData& box) {
    return GetCoolTimeLeft(box, box.dataTime);
}

bool IsCoolTime(const ShopItemBoxData& box) {
    return GetCoolTime(box) > TimeSpan();
}

bool IsOpen(const ShopItemBoxData& box) {
    const auto* row = DataManager::GetTableShopData(box.Key);
    // Boxes other than the ten-item high box are open from the start, and so is one without a row.
    if (!row || eRewardType{row->rewardType1} != eRewardType::HighEquipment10) return true;
    return DataManager::GameData().GetOpenFactoryLineCount() >=
           DataManager::GetDefineInt(TableKeys::Define_OPEN_HIGHTBOX10_FACTORYLINE_COUNT);
}

}  // namespace ShopItemBoxDataExtensions

namespace ShopADItemDataExtensions {

TimeSpan GetCoolTime(const ShopADItemData& item) {
    return GetCoolTimeLeft(item, item.dataTime);
}

bool IsCoolTime(const ShopADItemData& item) {
    return GetCoolTime(item) > TimeSpan();
}

bool IsRemain(const ShopADItemData& item) {
    const auto* row = DataManager::GetTableShopData(item.Key);
    // With a limit of 3, counts 0 to 2 allow another video. A missing row refuses.
    return row && item.dailyWatch < row->dailyLimit;
}

bool ResetDailyWatch(ShopADItemData& item) {
    // Has to be asked before a new video time is stored, because that would bring the difference
    // back to zero and keep the old count.
    if ((UtilTime::Now() - item.dataTime).Days() < 1) return false;
    item.dailyWatch = 0;
    return true;
}

}  // namespace ShopADItemDataExtensions
