#include "battle/skills/SkillManager.h"

BaseSkill* SkillManager::GetSkillData(std::string_view) const {
    return nullptr;
}
bool SkillManager::IsPlaying(std::string_view) const {
    return false;
}
void SkillManager::OnClear() {}
