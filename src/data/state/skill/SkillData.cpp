/*
 * Saves and copies skills and their slots, and holds the rules for merging, equipping and cooling
 * down. A drawn skill passes through Collect, which asks GameData for a skill of the same key,
 * whether owned or in a slot, and either raises that one or adds the new one. IsValid decides what
 * counts as a skill, and the tests for empty slots and equipped skills rest on it.
 */
#include "data/state/skill/SkillData.h"

#include <algorithm>

#include "core/Util.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "engine/base/Math.h"
#include "engine/serial/Archive.h"

SkillData::SkillData(std::string_view key) {
    Key = key;
}

SkillData::SkillData(const SkillData& other)
    : IGameData(other), level(other.level), isLock(other.isLock), useTime(other.useTime) {}

void SkillData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("level", level);
    archive.Field("isLock", isLock);
}

void SkillSlotData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("isLock", isLock);
    archive.Field("skillData", skillData);
}

namespace GameData_SkillData_Extensions {

bool IsValid(const SkillData* skill) {
    return skill && !skill->Key.empty();
}

void UpgradeSkill(SkillData& owned, const SkillData& drawn) {
    owned.level = SaturateAdd(owned.level, drawn.level);
}

std::shared_ptr<SkillData> Collect(const std::shared_ptr<SkillData>& drawn) {
    GameData& game = DataManager::GameData();
    const std::shared_ptr<SkillData> owned = game.GetSkillData(drawn->Key);
    if (!owned) {
        drawn->noticeIconMarkType = eNoticeIconMarkType::New;
        // The drawn record itself joins the list, not a copy, so the caller goes on sharing it
        // with the player's data.
        game.SkillDataList().push_back(drawn);
        return nullptr;
    }
    // Has to be copied before the upgrade. With an owned level 3 and a drawn level 1, the answer
    // shows 3 while the owned skill goes to 4.
    auto before = std::make_shared<SkillData>(*owned);
    UpgradeSkill(*owned, *drawn);
    return before;
}

bool IsEquip(const SkillData& skill) {
    return std::ranges::any_of(DataManager::GameData().SkillSlotDataList(), [&](const auto& slot) {
        // Compared by key, so a copy of an equipped skill counts too. The validity test comes
        // first because an empty slot may hold null.
        return IsValid(slot->skillData) && slot->skillData->Key == skill.Key;
    });
}

bool IsAvailable(const SkillData& skill) {
    const auto* row = DataManager::GetTableSkillData(skill.Key);
    return row && Util::IsPassTime(skill.useTime, row->coolTime);
}

TimeSpan GetCoolTime(const SkillData& skill) {
    return UtilTime::Now() - skill.useTime;
}

}  // namespace GameData_SkillData_Extensions

namespace GameData_SkillSlotData_Extensions {

void UpdateUnlock(SkillSlotData& slot, int userLevel, int unlockLevel) {
    // Only ever opens a slot; a level below the mark does not lock it again.
    if (userLevel >= unlockLevel) slot.isLock = false;
}

bool IsEmpty(const SkillSlotData& slot) {
    return !GameData_SkillData_Extensions::IsValid(slot.skillData);
}

}  // namespace GameData_SkillSlotData_Extensions
