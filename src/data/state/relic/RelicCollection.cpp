// The player's relics as a whole.
#include "data/state/GameData.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "data/DataManager.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopDailyData.h"

namespace {

// Searches by whichever table column the caller points to and returns the first match. Relics
// whose key has no table row are passed over.
std::shared_ptr<RelicData> FindByColumn(const RecordList<RelicData>& relics, int TableRelicData::*column, int value) {
    return FindFirst(relics, [&](const RelicData& relic) {
        const auto* row = relic.TableData();
        return row && row->*column == value;
    });
}

}  // namespace

void GameData::OnStart_Relic() {
    // Gives a record to table rows that have none yet. A list built from nothing takes the table's
    // order, which puts the star last, where GetRelicStar looks for it.
    for (const auto& row : DataManager::Instance()->TableRelicDictionary) FindOrAdd(userData.relicDataList, row.Key);
}

RecordList<RelicData>& GameData::RelicDataList() {
    return userData.relicDataList;
}

std::shared_ptr<RelicData> GameData::GetRelic(int num) const {
    return FindByColumn(userData.relicDataList, &TableRelicData::num, num);
}

std::shared_ptr<RelicData> GameData::GetRelic(std::string_view key) const {
    return FindByKey(userData.relicDataList, key);
}

std::shared_ptr<RelicData> GameData::GetRelic(eRelicEffectType effectType) const {
    return FindByColumn(userData.relicDataList, &TableRelicData::effectType, static_cast<int>(effectType));
}

std::shared_ptr<RelicData> GameData::GetRelic(eRewardType relicType) const {
    return FindByColumn(userData.relicDataList, &TableRelicData::relicType, static_cast<int>(relicType));
}

// Gives 0 when no relic has this effect. A relic at level 0 can still give more than 0, because
// the star's bonus levels are added to its own.
float GameData::GetRelicEffectValue(eRelicEffectType effectType) const {
    const auto relic = GetRelic(effectType);
    return relic ? GameData_Relic_Extensions::GetEffectValue(*relic) : 0;
}

std::shared_ptr<RelicData> GameData::GetRelicStar() const {
    // Goes by position alone, while IsSuper compares with the last table row. The two agree as
    // long as both end with the same key.
    return ListExtensions::GetLast(userData.relicDataList);
}

bool GameData::IsRelicLock() const {
    // Reaching the stage is not enough, it has to be passed: with a define of 50, a best stage of
    // 50 is still locked and 51 is open.
    return DataManager::GetDefineValue(TableKeys::Define_BOSSCHALLENGE_UNLOCKSTAGE) >=
           static_cast<float>(userData.stageData.bestStage);
}

eNoticeIconMarkType GameData::GetRelicShopNoticeIconMark() const {
    return NoticeIf(!IsRelicLock() && std::ranges::any_of(userData.dailyRelicData, [](const auto& offer) {
        return ShopDailyRelicExtensions::GetNoticeIconMark(*offer) == eNoticeIconMarkType::Notice;
    }));
}

eNoticeIconMarkType GameData::GetRelicNoticeIconMark() {
    // Checked first so that a boss challenge notice stays hidden too while relics are locked.
    if (IsRelicLock()) return eNoticeIconMarkType::None;
    return NoticeIf(GetRelicShopNoticeIconMark() == eNoticeIconMarkType::Notice ||
                    GetBossChallengeNoticeIconMark() == eNoticeIconMarkType::Notice);
}
