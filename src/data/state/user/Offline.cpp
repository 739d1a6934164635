// What the heroes are reckoned to have done while the game was closed, and the days of the game clock.

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"

using namespace TableKeys;

namespace GameData_User_Extensions {

namespace {

// A clock that was set back means no time away, not a debt.
TimeSpan TimeAway(const UserData& user) {
    return std::max(UtilTime::Now() - GetOfflineStartTime(user), TimeSpan());
}

}  // namespace

void StampOfflineTime(UserData& user, SerializeDateTime& runStamp) {
    // The latest moment moves on by the time that this run has seen pass, even while the clock shows an earlier one, so
    // that time played with the clock set back is not paid again as time away once it is set right.
    const DateTime now = UtilTime::Now();
    const std::int64_t since = std::max<std::int64_t>((now - DateTime(runStamp)).Ticks(), 0);
    std::int64_t latest = 0;
    if (__builtin_add_overflow(user.latestTime.Ticks, since, &latest)) latest = DateTime::kMaxTicks;
    user.latestTime.Ticks = std::clamp(std::max(latest, now.Ticks()), std::int64_t{0}, DateTime::kMaxTicks);
    user.offlineTime = runStamp = now;
}

DateTime GetOfflineStartTime(const UserData& user) {
    return std::max(DateTime(user.offlineTime), DateTime(user.latestTime));
}

float GetMaxOfflineSecond(const UserData& user) {
    return user.maxOfflineSecond + std::trunc(user.bonusOfflineSecond) + user.offlineSecondAdventure;
}

float GetOfflineSecond(const UserData& user) {
    // A cap below zero, which only an edited save holds, pays nothing rather than a debt of pieces.
    return std::max(std::min(static_cast<float>(TimeAway(user).TotalSeconds()), GetMaxOfflineSecond(user)), 0.0f);
}

int GetOfflineMonsterKillCount(const UserData& user) {
    return SaturateCast<int>(GetOfflineSecond(user) / DataManager::GetDefineValue(Define_OFFLINE_NEXT_WAVE_SECOND));
}

int GetOfflineMaxStage(const UserData& user) {
    GameData& gameData = DataManager::GameData();
    gameData.UpdateFactoryLineListAbility();
    const Infinite attack = gameData.FactoryLineListAtk() * DataManager::GetDefineValue(Define_OFFLINE_ATTACK_VALUE);
    const Infinite bossRate = DataManager::GetDefineValue(Define_OFFLINE_BOSSHP_RATE);
    const int curveLength = InfiniteDataManager::MonsterStageHPLength();
    for (int stage = std::max(user.stageData.currentStage, 0); stage < curveLength; ++stage) {
        if (attack <= InfiniteDataManager::GetMonsterStageHP(stage) * bossRate) return stage;
    }
    return 0;
}

int GetOfflineStage(const UserData& user) {
    const StageData& stage = user.stageData;
    const int killsPerStage = std::max(ClampedSum(DataManager::GameData().MaxWaveCount(), 1), 1);  // Waves and a boss.
    const int byTime = ClampedSum(stage.currentStage, GetOfflineMonsterKillCount(user) / killsPerStage);
    const int byRecord = SaturateCast<int>(DataManager::GetDefineValue(Define_OFFLINE_MAX_STAGE_RATE) *
                                           static_cast<float>(stage.bestStage));
    return std::max(std::min({GetOfflineMaxStage(user), byTime, byRecord}), stage.currentStage);
}

// Boosters and gears are left to the caller, who knows for how much of the time each was running.
Infinite GetOfflineRewardGold(const UserData& user, int stage) {
    Infinite gold = InfiniteDataManager::GetMonsterGoldUnbounded(stage) * GetOfflineMonsterKillCount(user) *
                    DataManager::GetDefineValue(Define_OFFLINE_REWARD_GOLD_RATE);
    for (const auto bonus : {eAddGoldType::Training, eAddGoldType::MergeCollection, eAddGoldType::SkinSet}) {
        gold *= GetGoldBonusRate(user, bonus);
    }
    return gold.ToFloor();
}

bool IsOfflineReward(const UserData& user) {
    if (user.offlineTime.Ticks <= 0) return false;
    // The stage comes first: working it out also brings the factory-line totals up to date.
    const int stage = GetOfflineStage(user);
    if (stage <= 0) return false;
    if (GetOfflineSecond(user) < DataManager::GetDefineValue(Define_OFFLINE_NEXT_STAGE_SECOND)) return false;
    return !GetOfflineRewardGold(user, stage).IsEmpty();
}

int GetOfflinePiece(const UserData& user) {
    if (user.level < DataManager::GetDefineInt(Define_MERGE_STATE_BUTTON_UNLOCK_LEVEL) - 1) return 0;
    const float byTime = GetOfflineSecond(user) / DataManager::GetDefineValue(Define_OFFLINE_REWARD_PIECE_SECOND);
    const float byStorage =
        DataManager::GetDefineValue(Define_OFFLINE_MAX_PIECE_RATE) * static_cast<float>(GetNormalPieceMaxCount(user));
    return std::min(SaturateCast<int>(byTime), SaturateCast<int>(byStorage));
}

int UpdateOfflineRecoveryMp(const UserData& user) {
    return SaturateCast<int>(TimeAway(user).TotalMinutes());
}

TimeSpan GetRemainDayTime(const UserData&) {
    const int64_t sinceMidnight = UtilTime::Now().TimeOfDay().Ticks();
    return TimeSpan(TimeSpan::kTicksPerDay - (sinceMidnight - sinceMidnight % TimeSpan::kTicksPerSecond));
}

int GetRemainDay(const UserData& user) {
    return GetPassDay(user, user.startTime);
}

int GetPassDay(const UserData&, SerializeDateTime startTime) {
    return UtilTime::Now().DayNumber() - startTime.Days();
}

}  // namespace GameData_User_Extensions
