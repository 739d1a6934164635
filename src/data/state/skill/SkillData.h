// The player's world skills and the slots of the skill bar. A skill is either in the owned list or in one slot.
#pragma once

#include <memory>
#include <string_view>

#include "core/SerializeDateTime.h"
#include "data/state/IGameData.h"
#include "data/state/NoticeIconTypes.h"

struct SkillData final : IGameData {
    int level = 1;
    bool isLock = false;

    // Not saved.
    SerializeDateTime useTime;
    eNoticeIconMarkType noticeIconMarkType = eNoticeIconMarkType::None;

    SkillData() = default;
    explicit SkillData(std::string_view key);
    // A copy does not take the notice mark along.
    SkillData(const SkillData& other);
    SkillData& operator=(const SkillData&) = delete;

    void Serialize(Archive& archive);
};

struct SkillSlotData final : IGameData {
    bool isLock = true;
    // An empty slot holds null or, once it has been through a save, a skill without a key: ask IsEmpty.
    std::shared_ptr<SkillData> skillData;

    void Serialize(Archive& archive);
};

namespace GameData_SkillData_Extensions {

bool IsValid(const SkillData* skill);
inline bool IsValid(const std::shared_ptr<SkillData>& skill) {
    return IsValid(skill.get());
}
void UpgradeSkill(SkillData& owned, const SkillData& drawn);
// Adds a drawn skill as new, or merges it into the copy the player owns. Answers a copy of the owned skill as it was
// before, or null for a first copy.
std::shared_ptr<SkillData> Collect(const std::shared_ptr<SkillData>& drawn);
bool IsEquip(const SkillData& skill);
// Whether the cool-down is over.
bool IsAvailable(const SkillData& skill);
// The time since the last cast.
TimeSpan GetCoolTime(const SkillData& skill);

}  // namespace GameData_SkillData_Extensions

namespace GameData_SkillSlotData_Extensions {

void UpdateUnlock(SkillSlotData& slot, int userLevel, int unlockLevel);
bool IsEmpty(const SkillSlotData& slot);

}  // namespace GameData_SkillSlotData_Extensions
