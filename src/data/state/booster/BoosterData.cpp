/*
 * Keeps two kinds of timed bonus by different rules. Gold and production boosters run until a
 * stored wall-clock time, so they need no ticking, and an extension just moves that time. A fairy
 * bonus runs for as long as its rewardType is not None, whatever its time fields say. The GameData
 * getters pick the right record and turn it into an effect, which is 0 while a booster, the mana
 * bonus or the attack bonus is not running.
 */
#include "data/state/booster/BoosterData.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/serial/Archive.h"

using namespace TableKeys;

namespace {

// The entries of a mana fairy's define list.
constexpr size_t kMpEffectEntry = 0;
constexpr size_t kMpDurationEntry = 1;

// Returns 0 for None and for a list too short to hold the entry, so callers can use the result
// unchecked.
float FairyMpEntry(eFairyRewardType rewardType, size_t entry) {
    if (rewardType != eFairyRewardType::Ads && rewardType != eFairyRewardType::Free) return 0;
    const auto& list = DataManager::GetDefineValueList(rewardType == eFairyRewardType::Ads ? Define_FAIRY_MPREGEN_RV
                                                                                           : Define_FAIRY_MPREGEN_FREE);
    return entry < list.size() ? list[entry] : 0;
}

}  // namespace

void BoosterData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("startTime", startTime);
    archive.Field("endTime", endTime);
    archive.Field("duration", duration);
}

void FairyBoosterData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("rewardType", rewardType);
    archive.Field("curTime", curTime);
    archive.Field("duration", duration);
}

namespace BoosterDataExtensions {

// The end moment itself still counts as running.
bool IsBooster(const BoosterData& booster) {
    return booster.endTime >= UtilTime::Now();
}

float GetBoosterTime(const BoosterData& booster) {
    return static_cast<float>((booster.endTime - UtilTime::Now()).TotalSeconds());
}

// This is the length of the next extension, not the time left; GetBoosterTime gives that.
float GetCurrentBoosterTime(const BoosterData& booster) {
    return booster.duration;
}

// Past the end of the list the last length is kept: with three entries and a boosterCount of 5,
// entry 2 is used. The early return leaves the old duration and also protects the clamp, whose
// upper bound would be -1 for an empty list.
void SetBoosterReady(BoosterData& booster) {
    const auto& durations = DataManager::GetDefineValueList(Define_BOOSTER_DURATION_LIST);
    if (durations.empty()) return;
    booster.duration =
        durations[std::clamp(DataManager::UserData().boosterCount, 0, static_cast<int>(durations.size()) - 1)];
}

void AddBooster(BoosterData& booster, eBoosterType type) {
    AddBooster(booster, type, booster.duration);
}

void AddBooster(BoosterData& booster, eBoosterType, float seconds) {
    const DateTime now = UtilTime::Now();
    const DateTime latest = now.AddSeconds(DataManager::GetDefineValue(Define_BOOSTER_MAX_DURATION));
    // An expired booster is extended from now, a running one from its end. With a maximum of 7200
    // seconds, adding 1800 to 600 left gives 2400, but adding it to 7000 left gives 7200.
    booster.endTime = std::min(std::max<DateTime>(booster.endTime, now).AddSeconds(seconds), latest);
}

}  // namespace BoosterDataExtensions

namespace FairyBoosterDataExtensions {

// No clock is consulted, so whoever ends the bonus has to set rewardType back to None.
bool IsBooster(const FairyBoosterData& booster) {
    return booster.rewardType != eFairyRewardType::None;
}

// Any key other than the two tested, an empty one included, counts as Gold.
eFairyBoosterType GetBoosterType(const FairyBoosterData& booster) {
    if (booster.Key == GameData::FAIRY_BOOSTER_ATK) return eFairyBoosterType::Atk;
    return booster.Key == GameData::FAIRY_BOOSTER_MP ? eFairyBoosterType::Mp : eFairyBoosterType::Gold;
}

}  // namespace FairyBoosterDataExtensions

// Assigns fresh records, so any booster time held before is dropped. The fairy keys set here are
// what GetBoosterType tells the records apart by.
void GameData::InitializeData_Booster() {
    userData.boosterGold = BoosterData(BOOSTER_GOLD);
    userData.boosterProduct = BoosterData(BOOSTER_PRODUCT);
    userData.fairyBoosterMp = FairyBoosterData(FAIRY_BOOSTER_MP);
    userData.fairyBoosterAtk = FairyBoosterData(FAIRY_BOOSTER_ATK);
}

// Production has a separate booster in the raid and in the boss challenge, so the same call can
// return another record once CurrentGameState changes. Gold uses one record in every state, and
// None falls back to it too.
BoosterData& GameData::GetBoosterData(eBoosterType type) {
    if (type != eBoosterType::Product) return userData.boosterGold;
    switch (CurrentGameState) {
        case eGameState::Raid: return RaidBoosterData;
        case eGameState::BossChallenge: return BossChallengeBoosterData;
        default: return userData.boosterProduct;
    }
}

float GameData::GetBoosterGoldEffectValue() {
    const bool isRunning = BoosterDataExtensions::IsBooster(GetBoosterData(eBoosterType::Gold));
    return isRunning ? DataManager::GetDefineValue(Define_BOOSTER_GOLD_RATE) : 0;
}

float GameData::GetBoosterProductEffectValue() {
    const bool isRunning = BoosterDataExtensions::IsBooster(GetBoosterData(eBoosterType::Product));
    return isRunning ? DataManager::GetDefineValue(Define_BOOSTER_PRODUCTIONTIME_RATE) : 0;
}

// The gold record is a member of GameData itself, while the other two belong to userData. None
// yields null, which callers have to check.
FairyBoosterData* GameData::GetFairyBoosterData(eFairyBoosterType type) {
    switch (type) {
        case eFairyBoosterType::Gold: return &fairyBoosterGold;
        case eFairyBoosterType::Mp: return &userData.fairyBoosterMp;
        case eFairyBoosterType::Atk: return &userData.fairyBoosterAtk;
        default: return nullptr;
    }
}

eFairyRewardType GameData::GetFairyRewardType(eFairyBoosterType type) {
    const FairyBoosterData* booster = GetFairyBoosterData(type);
    return booster ? booster->rewardType : eFairyRewardType::None;
}

// Every reward type but Free, None included, takes the Define_FAIRY_GOLD_RV value. The result is
// scaled by the player's gold bonus rate.
Infinite GameData::GetFairyGoldEffectValue(eFairyRewardType rewardType) const {
    const auto key = rewardType == eFairyRewardType::Free ? Define_FAIRY_GOLD_FREE : Define_FAIRY_GOLD_RV;
    return GameData_User_Extensions::GetGoldBonusRate(userData, eAddGoldType::All) * DataManager::GetDefineValue(key);
}

// Reads the reward type of the current bonus; pass one explicitly to ask what a gift would give
// before it is taken.
float GameData::GetFairyMpEffectValue() const {
    return GetFairyMpEffectValue(userData.fairyBoosterMp.rewardType);
}

float GameData::GetFairyMpEffectValue(eFairyRewardType rewardType) const {
    return FairyMpEntry(rewardType, kMpEffectEntry);
}

float GameData::GetFairyMpDuration() const {
    return GetFairyMpDuration(userData.fairyBoosterMp.rewardType);
}

float GameData::GetFairyMpDuration(eFairyRewardType rewardType) const {
    return FairyMpEntry(rewardType, kMpDurationEntry);
}

// The strength is the same for both reward types; only the duration depends on how the bonus was
// taken.
float GameData::GetFairyAtkEffectValue() const {
    const bool isRunning = FairyBoosterDataExtensions::IsBooster(userData.fairyBoosterAtk);
    return isRunning ? DataManager::GetDefineValue(Define_FAIRY_ATK_RATE) : 0;
}

float GameData::GetFairyAtkDuration() const {
    return GetFairyAtkDuration(userData.fairyBoosterAtk.rewardType);
}

float GameData::GetFairyAtkDuration(eFairyRewardType rewardType) const {
    switch (rewardType) {
        case eFairyRewardType::Ads: return DataManager::GetDefineValue(Define_FAIRY_ATK_RV);
        case eFairyRewardType::Free: return DataManager::GetDefineValue(Define_FAIRY_ATK_FREE);
        default: return 0;
    }
}
