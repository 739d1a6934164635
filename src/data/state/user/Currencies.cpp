// Gold and its bonuses, the other currencies, and the permanent purchases.

#include <cmath>
#include <limits>

#include "TableKeys/Define.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Training.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/DataHooks.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"

using namespace TableKeys;

namespace {

constexpr float kJewelSaveDelaySeconds = 0.1f;

// False when the sum did not fit.
bool AddSaturating(uint64_t& counter, uint64_t amount) {
    // The room is measured first so that the sum cannot wrap. With 5 left below the maximum, an
    // amount of 8 adds 5 and returns false.
    const uint64_t room = std::numeric_limits<uint64_t>::max() - counter;
    counter += std::min(amount, room);
    return amount <= room;
}

// Gives a pointer to the member, so that adding and reading share one mapping. Other coin types
// give nullptr, which callers must test before use.
int UserData::*ElementalJewelCounter(eCoinType coinType) {
    switch (coinType) {
        case eCoinType::RaidColdJewel: return &UserData::raidColdJewel;
        case eCoinType::RaidPoisionJewel: return &UserData::raidPoisionJewel;
        case eCoinType::RaidFireJewel: return &UserData::raidFireJewel;
        default: return nullptr;
    }
}

bool IsMergeCollectionOpen(const UserData& user) {
    return static_cast<float>(user.discoveryMergeItemStep) >=
           DataManager::GetDefineValue(Define_MERGE_COLLECTION_UNLOCKLV);
}

}  // namespace

namespace GameData_User_Extensions {

// The gold passed in is the amount before bonuses. With eAddGoldType::None the rate stays 1 and
// exactly that amount is paid.
void AddGold(UserData& user, const Infinite& gold, eAddGoldType type) {
    user.gold_inf += gold * GetGoldBonusRate(user, type);
}

// The chosen bonuses multiply each other, starting from 1. A boost of 0.5, a training effect of
// 0.2 and a gear rate of 2 give 1.5 * 1.2 * 2 = 3.6.
Infinite GetGoldBonusRate(const UserData& user, eAddGoldType type) {
    GameData& gameData = DataManager::GameData();
    const int gearRate = GearBoosterDataExtensions::GetGearRate(user);
    Infinite rate = 1;
    if (HasFlag(type, eAddGoldType::Booster)) {
        // The boost is a share on top, so 0.5 becomes a factor of 1.5; zero or less changes
        // nothing.
        if (const float boost = gameData.GetBoosterGoldEffectValue(); boost > 0) rate *= boost + 1;
    }
    if (HasFlag(type, eAddGoldType::Training)) rate *= gameData.GetTrainingEffectValue(Training_Gold_350010003) + 1;
    if (HasFlag(type, eAddGoldType::MergeCollection) && IsMergeCollectionOpen(user))
        rate *= gameData.mergeCollectionBonus;
    if (HasFlag(type, eAddGoldType::SkinSet)) {
        // Skin values are whole factors, with no 1 added as for boosters and training.
        rate *= gameData.GetSkinEffectValue(eSkinSetEffectType::GoldRate);
        // This depends on a running gear but belongs to the SkinSet flag, so it counts even when
        // the caller leaves out Gear.
        if (gearRate > 0) rate *= gameData.GetSkinEffectValue(eSkinSetEffectType::GearGold);
        if (BoosterDataExtensions::IsBooster(user.boosterGold)) {
            rate *= gameData.GetSkinEffectValue(eSkinSetEffectType::BoosterGold);
        }
    }
    // A gear rate of 0 means no gear; multiplying by it would wipe out the whole bonus.
    if (HasFlag(type, eAddGoldType::Gear) && gearRate > 0) rate *= gearRate;
    return rate;
}

// The bonus compounds per step: at 1.1 per step, 3 steps give 1.331. While the collection is
// closed it is 1, which leaves gold unchanged.
void SetMergeCollectionBonus(const UserData& user) {
    const float perStep = DataManager::GetDefineValue(Define_MERGE_COLLECTION_GOLDINCREASE);
    DataManager::GameData().mergeCollectionBonus =
        IsMergeCollectionOpen(user) ? std::pow(perStep, static_cast<float>(user.discoveryMergeItemStep)) : 1;
}

Infinite GetCurrentStageMonsterGold(const UserData& user) {
    return InfiniteDataManager::GetMonsterGold(user.stageData.currentStage) * GetGoldBonusRate(user, eAddGoldType::All);
}

Infinite GetTimeTicketReward(const UserData& user, float timeAmount) {
    const int behindBest = DataManager::GetDefineInt(Define_SHOP_TIMETICKET_STAGE_DECREASE);
    // The stage paid for lies a little behind the best one, but never below the current one. With
    // a best of 500 and a decrease of 50, a current stage of 430 pays for 450, and one of 480 pays
    // for 480.
    const int stage = std::max(ClampedDifference(user.stageData.bestStage, behindBest), user.stageData.currentStage);
    return GetGoldBonusRate(user, eAddGoldType::All) * timeAmount *
           DataManager::GetDefineValue(Define_SHOP_TIMETICKET_GOLDCOUNT) *
           InfiniteDataManager::GetMonsterGoldUnbounded(stage);
}

void AddJewel(UserData& user, int amount) {
    Increase(user.jewel, amount);
    // The accrued total is kept apart from the balance, and nothing in these functions lowers it.
    Increase(user.accrueJewel, amount);
    DataManager::SaveData(kJewelSaveDelaySeconds);
}

void AddMedal(UserData& user, uint64_t amount) {
    // Medals beyond the limit are lost, and the event is logged only for the balance; the accrued
    // total stops at its own limit silently.
    if (!AddSaturating(user.medal, amount)) DataHooks::Current().SetLogEvent(LogEvent_Overflow_Medal);
    AddSaturating(user.accrueMedal, amount);
}

void AddHelmetCoin(UserData& user, int amount) {
    Increase(user.helmetCoin, amount);
}

void AddWeaponCoin(UserData& user, int amount) {
    Increase(user.weaponCoin, amount);
}

void AddRune(UserData& user, int amount) {
    Increase(user.rune, amount);
}

void SubRune(UserData& user, int amount) {
    // Stops at 0 and reports nothing: taking 5 from 3 leaves 0. A caller that must refuse an
    // unaffordable price has to compare first.
    user.rune = std::max(0, ClampedDifference(user.rune, amount));
}

void AddEquipBoxNormal(UserData& user, int amount) {
    Increase(user.equipBoxNormal, amount);
}

void AddEquipBoxHigh(UserData& user, int amount) {
    Increase(user.equipBoxHigh, amount);
}

void AddSkillBook(UserData& user, int amount) {
    Increase(user.skillBook, amount);
}

void AddGoldTicket_02H(UserData& user, int amount) {
    Increase(user.goldTicket_02H, amount);
}

void AddGoldTicket_12H(UserData& user, int amount) {
    Increase(user.goldTicket_12H, amount);
}

void AddGoldTicket_24H(UserData& user, int amount) {
    Increase(user.goldTicket_24H, amount);
}

void AddRaidJewel(UserData& user, int amount) {
    Increase(user.raidJewel, amount);
}

void AddRaidElemetalJewel(UserData& user, eCoinType coinType, int amount) {
    // A coin type without an elemental counter is ignored, and GetRaidElemetalJewel reads it as 0.
    if (const auto counter = ElementalJewelCounter(coinType)) Increase(user.*counter, amount);
}

int GetRaidElemetalJewel(const UserData& user, eCoinType coinType) {
    const auto counter = ElementalJewelCounter(coinType);
    return counter ? user.*counter : 0;
}

void AddRaidTicket(UserData& user, int amount) {
    Increase(user.raidTicket, amount);
}

void SubRaidTicket(UserData& user, int amount) {
    // Must come before the decrease, which can end the full state being tested. With a maximum of
    // 5, spending from 5 stamps the time, while spending from 4 keeps the earlier stamp.
    if (IsMaxRaidTicket(user)) user.raidTicketUserTime = UtilTime::Now();
    Decrease(user.raidTicket, amount);
}

void AddRaidTicketMaxCount(UserData& user, int amount) {
    Increase(user.raidTicketMaxCount, amount);
}

int GetMaxRaidTicket(const UserData& user) {
    // The player's own extra count comes on top of the limit that the define table gives everyone.
    return ClampedSum(user.raidTicketMaxCount, DataManager::GetDefineInt(Define_RAID_TICKET_MAX));
}

bool IsMaxRaidTicket(const UserData& user) {
    // Compares with >= because AddRaidTicket does not stop at this maximum, so the count can stand
    // above it.
    return user.raidTicket >= GetMaxRaidTicket(user);
}

void AddOfflineSecondAdventure(UserData& user, int minutes) {
    // Turns minutes into seconds, so 30 adds 1800. GetMaxOfflineSecond counts the sum towards the
    // cap on time away.
    user.offlineSecondAdventure += static_cast<float>(minutes) * 60;
}

void AddBonusOfflineSecond(UserData& user, float seconds) {
    // Fractions are kept here and cut off only when GetMaxOfflineSecond reads the total, so two
    // gains of 0.5 add up to a full second.
    user.bonusOfflineSecond += seconds;
}

void SetSkipAdsFairy(UserData& user, bool isOwned) {
    user.skipAdsFairy = isOwned;
}

void SetSkipAdsAll(UserData& user, bool isOwned) {
    user.skipAdsAll = isOwned;
}

void SetUnlimitGear(UserData& user, bool isOwned) {
    user.unlimitGear = isOwned;
}

void SetSkipFactoryUpgrade(UserData& user, int value) {
    user.skipFactoryUpgrade = value;
}

void SetSkipAdsDayPass(UserData& user, float value) {
    user.skipAdsDayPass = value;
}

void SetLanguage(UserData& user, SystemLanguage language) {
    user.systemLanguage = language;
}

void AddRVWatch(UserData& user) {
    const float dailyRewards = DataManager::GetDefineValue(Define_RVREWARD_MAXCOUNT);
    // A watch counts towards a reward only while one is left. With a maximum of 5, a reward count
    // of 4 still counts it and 5 does not; the accrued total rises either way.
    if (static_cast<float>(user.rvRewardCount) + 1 <= dailyRewards) Increase(user.rvWatchCount);
    Increase(user.accrueRVWatchCount);
}

bool IsAdsReward(const UserData& user) {
    // Needs both a reward left and enough counted watches.
    return static_cast<float>(user.rvRewardCount) < DataManager::GetDefineValue(Define_RVREWARD_MAXCOUNT) &&
           user.rvWatchCount >= DataManager::GetDefineInt(Define_RVREWARD_WATCHCOUNT);
}

}  // namespace GameData_User_Extensions
