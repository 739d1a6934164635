// Every change to the player's currencies and counters, and the rules derived from them. Nothing here saves, except
// `AddJewel`. Counters stop at the ends of their range.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/state/UserData.h"
#include "data/state/user/eCoinType.h"

namespace GameData_User_Extensions {

// Gold.
void AddGold(UserData& user, const Infinite& gold, eAddGoldType type);
Infinite GetGoldBonusRate(const UserData& user, eAddGoldType type);
void SetMergeCollectionBonus(const UserData& user);
Infinite GetCurrentStageMonsterGold(const UserData& user);
Infinite GetTimeTicketReward(const UserData& user, float timeAmount);

// Other currencies and things held.
void AddJewel(UserData& user, int amount);
void AddMedal(UserData& user, uint64_t amount);
void AddHelmetCoin(UserData& user, int amount);
void AddWeaponCoin(UserData& user, int amount);
void AddRune(UserData& user, int amount);
void SubRune(UserData& user, int amount);
void AddEquipBoxNormal(UserData& user, int amount);
void AddEquipBoxHigh(UserData& user, int amount);
void AddSkillBook(UserData& user, int amount);
void AddGoldTicket_02H(UserData& user, int amount);
void AddGoldTicket_12H(UserData& user, int amount);
void AddGoldTicket_24H(UserData& user, int amount);

// Raids.
void AddRaidJewel(UserData& user, int amount);
void AddRaidElemetalJewel(UserData& user, eCoinType coinType, int amount);
int GetRaidElemetalJewel(const UserData& user, eCoinType coinType);
void AddRaidTicket(UserData& user, int amount);
void SubRaidTicket(UserData& user, int amount);
void AddRaidTicketMaxCount(UserData& user, int amount);
int GetMaxRaidTicket(const UserData& user);
bool IsMaxRaidTicket(const UserData& user);

// Permanent purchases and settings.
void AddOfflineSecondAdventure(UserData& user, int minutes);
void AddBonusOfflineSecond(UserData& user, float seconds);
void SetSkipAdsFairy(UserData& user, bool isOwned);
void SetSkipAdsAll(UserData& user, bool isOwned);
void SetUnlimitGear(UserData& user, bool isOwned);
void SetSkipFactoryUpgrade(UserData& user, int value);
void SetSkipAdsDayPass(UserData& user, float value);
void SetLanguage(UserData& user, SystemLanguage language);

// Rewarded videos.
void AddRVWatch(UserData& user);
bool IsAdsReward(const UserData& user);

// Experience and level.
void AddExp(UserData& user, const Infinite& exp);
Infinite GetMaxExp(const UserData& user);
bool IsExpFull(const UserData& user);
int GetMaxLevel(const UserData& user);
bool IsMaxLevel(const UserData& user);
// Whether a level was gained.
bool UpdateLevelUp(UserData& user);

// Mana and skill slots.
void AddMP(UserData& user, int amount);
void SubMP(UserData& user, int amount);
int GetMaxMp(const UserData& user);
int GetMpRecovery(const UserData& user);
void UpdateSkillSlotUnlock(UserData& user);
void EquipSkill(UserData& user, SkillSlotData& slot, std::shared_ptr<SkillData> skill);
void UnEquipSkill(UserData& user, SkillSlotData& slot);
// The same on a list of owned skills of the caller's choice: the game's current one, which a tutorial may hold apart.
void EquipSkill(RecordList<SkillData>& owned, SkillSlotData& slot, std::shared_ptr<SkillData> skill);
void UnEquipSkill(RecordList<SkillData>& owned, SkillSlotData& slot);

// The merge board.
void AddNormalPiece(UserData& user, int amount);
void SetNormalPieceFull(UserData& user);
int GetNormalPieceMaxCount(const UserData& user);
bool IsNormalPieceFull(const UserData& user);
int GetMaxMergeSlotCount(const UserData& user);
void AddStone(UserData& user, std::string_view key, int amount);
void SubStone(UserData& user);
void AddSuperMergeTime(UserData& user);
bool IsSuperMerge(const UserData& user);
float GetSuperMergeTime(const UserData& user);

// The time since the game was last open. None of these moves `offlineTime`.
// Stamps `offlineTime` and `runStamp` with now, and moves `latestTime` on by the time since `runStamp`, a stamp of
// this run (`GameData::IntervalTime`), and at least to now.
void StampOfflineTime(UserData& user, SerializeDateTime& runStamp);
// Where the time away begins: the stamp, or the latest moment ever seen if the clock was set back since.
DateTime GetOfflineStartTime(const UserData& user);
float GetMaxOfflineSecond(const UserData& user);
float GetOfflineSecond(const UserData& user);
int GetOfflineMonsterKillCount(const UserData& user);
int GetOfflineMaxStage(const UserData& user);
int GetOfflineStage(const UserData& user);
Infinite GetOfflineRewardGold(const UserData& user, int stage);
bool IsOfflineReward(const UserData& user);
int GetOfflinePiece(const UserData& user);
// The whole minutes away, each worth a point of mana.
int UpdateOfflineRecoveryMp(const UserData& user);

// Days of the game clock.
TimeSpan GetRemainDayTime(const UserData& user);
// Days since the first start, and since any moment.
int GetRemainDay(const UserData& user);
int GetPassDay(const UserData& user, SerializeDateTime startTime);

// The colosseum and the hero pass.
void InitializePvP(UserData& user);
void ResetPassSeason(UserData& user);
int GetMaxPvPTicket(const UserData& user);
int GetPassLevel(const UserData& user);
int GetPassExp(const UserData& user);

}  // namespace GameData_User_Extensions
