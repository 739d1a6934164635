// Casts the ten skills. Mana, cool-downs and where a skill may be used are the business of the skill bars.
#pragma once

#include <memory>
#include <string>

#include "battle/skills/BaseSkill.h"
#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"

class SkillManager final : public Singleton<SkillManager> {
public:
    // A key that is none of the ten does nothing.
    void OnSkill(const SkillData& data);
    // Null before the first cast of any skill.
    BaseSkill* GetSkillData(std::string_view key) const;
    bool IsPlaying(std::string_view key) const;
    // Ends every cast, and takes back the strikes that are still falling.
    void OnClear();

private:
    void Initialize();

    OrderedMap<std::string, std::unique_ptr<BaseSkill>> skillDictionary;
};
