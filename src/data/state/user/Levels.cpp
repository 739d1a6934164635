// The player's level and what grows with it: mana, skill slots, piece storage and the merge board.

#include <algorithm>
#include <cmath>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"

using namespace TableKeys;

namespace {

// 1 at the level that opens the merge board.
float LevelsOfMerging(const UserData& user) {
    // Subtracts in 64 bits so that the difference cannot overflow. With an unlock level of 10,
    // level 10 gives 1, level 9 gives 0 and level 5 gives -4, so callers set their own floor.
    return static_cast<float>(int64_t{user.level} - DataManager::GetDefineInt(Define_MERGE_STATE_BUTTON_UNLOCK_LEVEL) +
                              1);
}

}  // namespace

namespace GameData_User_Extensions {

void AddExp(UserData& user, const Infinite& exp) {
    // Experience beyond the current level's need is dropped, not carried over: 90 held and 50
    // gained against a need of 100 leaves 100.
    user.exp_inf = std::min(user.exp_inf + exp, GetMaxExp(user));
}

Infinite GetMaxExp(const UserData& user) {
    // The growth is cut to a whole number before it is multiplied. With a default of 100 and a
    // power of 1.5, level 2 needs 100 (1.5 becomes 1) and level 3 needs 200 (2.25 becomes 2).
    const double growth = std::pow(double{DataManager::GetDefineValue(Define_USER_EXP_POW)}, user.level - 1.0);
    return Infinite(DataManager::GetDefineValue(Define_USER_EXP_DEFAULT)) * Infinite::FromDouble(std::trunc(growth));
}

bool IsExpFull(const UserData& user) {
    return user.exp_inf >= GetMaxExp(user);
}

int GetMaxLevel(const UserData&) {
    return DataManager::GetDefineInt(Define_USER_MAX_LEVEL);
}

bool IsMaxLevel(const UserData& user) {
    return user.level >= GetMaxLevel(user);
}

bool UpdateLevelUp(UserData& user) {
    const int oldLevel = user.level;
    while (!IsMaxLevel(user) && IsExpFull(user)) {
        // The need depends on the level, so it is paid before the level rises. The loop then tests
        // against the new level's need, and at the maximum level the experience stays as it is.
        user.exp_inf -= GetMaxExp(user);
        ++user.level;
    }
    return user.level != oldLevel;
}

void AddMP(UserData& user, int amount) {
    // Holds mana between 0 and the maximum for gains and losses alike; SubMP relies on the lower
    // bound.
    user.mp = std::max(0, std::min(ClampedSum(user.mp, amount), GetMaxMp(user)));
}

void SubMP(UserData& user, int amount) {
    // Negated through the clamped helper, because a plain minus overflows on the lowest int.
    AddMP(user, ClampedDifference(0, amount));
}

int GetMaxMp(const UserData&) {
    return DataManager::GetDefineInt(Define_MANA_MAX);
}

int GetMpRecovery(const UserData& user) {
    if (!FairyBoosterDataExtensions::IsBooster(user.fairyBoosterMp)) return 1;
    // The boosted recovery is a share of full mana: a duration of 2 and an effect of 0.05 give
    // 0.1, which is 10 points of 100. Without the booster it is 1 point.
    const float share = user.fairyBoosterMp.duration * DataManager::GameData().GetFairyMpEffectValue();
    return SaturateCast<int>(std::nearbyint(share * static_cast<float>(GetMaxMp(user))));
}

void UpdateSkillSlotUnlock(UserData& user) {
    const auto& unlockLevels = DataManager::GetDefineValueList(Define_SKILL_SLOT_UNLOCK_LEVEL_LIST);
    // Goes only as far as the shorter list, so a slot without an unlock level is left unchanged.
    for (size_t i = 0; i < std::min(unlockLevels.size(), user.skillSlotDataList.size()); ++i) {
        GameData_SkillSlotData_Extensions::UpdateUnlock(*user.skillSlotDataList[i], user.level,
                                                        SaturateCast<int>(unlockLevels[i]));
    }
}

void EquipSkill(UserData& user, SkillSlotData& slot, std::shared_ptr<SkillData> skill) {
    EquipSkill(user.skillDataList, slot, std::move(skill));
}

void UnEquipSkill(UserData& user, SkillSlotData& slot) {
    UnEquipSkill(user.skillDataList, slot);
}

void EquipSkill(RecordList<SkillData>& owned, SkillSlotData& slot, std::shared_ptr<SkillData> skill) {
    // The old skill returns to the list before the new one is taken out. Equipping the skill
    // already in the slot therefore puts it back and removes it again, leaving no second copy in
    // the list.
    UnEquipSkill(owned, slot);
    // The parameter holds its own share of the skill, so it outlives its removal from the list.
    std::erase(owned, skill);
    slot.skillData = std::move(skill);
}

void UnEquipSkill(RecordList<SkillData>& owned, SkillSlotData& slot) {
    // An empty slot comes back from the save holding a skill without a key.
    if (slot.skillData && !slot.skillData->Key.empty()) owned.push_back(slot.skillData);
    slot.skillData = nullptr;
}

void AddNormalPiece(UserData& user, int amount) {
    // Pieces beyond the storage limit are lost.
    user.piece = std::min(ClampedSum(user.piece, amount), GetNormalPieceMaxCount(user));
}

void SetNormalPieceFull(UserData& user) {
    user.piece = GetNormalPieceMaxCount(user);
}

int GetNormalPieceMaxCount(const UserData& user) {
    // Below the unlock level nothing is gained and the default stands alone. With a weight of 0.5,
    // 3 levels gain 1.5, cut to 1, so a default of 20 becomes 21.
    const float gained =
        std::max(0.0f, LevelsOfMerging(user)) * DataManager::GetDefineValue(Define_PIECE_STORAGE_WEIGHT);
    return ClampedSum(SaturateCast<int>(std::floor(gained)), DataManager::GetDefineInt(Define_PIECE_STORAGE_DEFAULT));
}

bool IsNormalPieceFull(const UserData& user) {
    return user.piece >= GetNormalPieceMaxCount(user);
}

int GetMaxMergeSlotCount(const UserData& user) {
    // The added define joins the levels before the floor at 0 and the multiplier. With 2 added, 3
    // levels, a multiplier of 0.5 and a default of 8, 2.5 is cut to 2 and the board has 10 slots,
    // if the maximum allows.
    const float levels = std::max(0.0f, DataManager::GetDefineValue(Define_MERGE_SLOT_ADD) + LevelsOfMerging(user));
    const float gained = std::floor(levels * DataManager::GetDefineValue(Define_MERGE_SLOT_MULTI));
    return SaturateCast<int>(std::min(DataManager::GetDefineValue(Define_MERGE_SLOT_DEFAULT) + gained,
                                      DataManager::GetDefineValue(Define_MERGE_SLOT_MAX)));
}

void AddStone(UserData& user, std::string_view key, int amount) {
    if (!DataManager::GetTableMergeData(key)) return;
    // Each gain becomes a pile of its own, even when one with the same key exists.
    user.stoneList.push_back(std::make_shared<MergeRewardStoneData>(key, amount));
    // A pile that the player has begun to place stays in front.
    std::ranges::stable_sort(user.stoneList, {}, [](const auto& stone) {
        // False sorts before true, so piles with curCount below maxCount lead, then the rest, each
        // group ordered by key. Equal piles keep their order of arrival.
        return std::pair(stone->curCount >= stone->maxCount, std::string_view(stone->Key));
    });
}

void SubStone(UserData& user) {
    if (user.stoneList.empty()) return;
    Decrease(user.stoneList.front()->curCount);
    // An emptied pile is removed at once, so the next call takes from the pile behind it.
    if (user.stoneList.front()->curCount <= 0) user.stoneList.erase(user.stoneList.begin());
}

void AddSuperMergeTime(UserData& user) {
    // Time still running is extended, not replaced: 40 seconds left and a duration of 60 give 100.
    // A lapsed time starts again from now.
    const DateTime start = std::max<DateTime>(user.superMergeTime, UtilTime::Now());
    user.superMergeTime = start.AddSeconds(DataManager::GetDefineValue(Define_SUPERAUTOMERGE_DURATION));
}

bool IsSuperMerge(const UserData& user) {
    return user.superMergeTime > UtilTime::Now();
}

float GetSuperMergeTime(const UserData& user) {
    // Turns negative once the time has passed; IsSuperMerge tells whether it still runs.
    return static_cast<float>((user.superMergeTime - UtilTime::Now()).TotalSeconds());
}

}  // namespace GameData_User_Extensions
