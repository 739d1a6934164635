/*
 * Maps each skill's key to one lasting object and passes casts on to it. The table is filled on
 * the first cast and kept from then on, so lookups before that find nothing.
 */
#include "battle/skills/SkillManager.h"

#include "battle/skills/DamageSkills.h"
#include "battle/skills/SummonSkills.h"
#include "battle/skills/SupportSkills.h"
#include "core/pools/SpawnManager.h"
#include "data/state/skill/SkillData.h"

#include "TableKeys/Skill.h"

void SkillManager::Initialize() {
    // Filling it only once keeps the objects, and with them the handles of casts still running.
    if (!skillDictionary.empty()) return;
    skillDictionary.Add(TableKeys::Skill_Matero_251010001, std::make_unique<SkillMatero>());
    skillDictionary.Add(TableKeys::Skill_Frost_251010002, std::make_unique<SkillFrost>());
    skillDictionary.Add(TableKeys::Skill_Lightning_251010003, std::make_unique<SkillLightning>());
    skillDictionary.Add(TableKeys::Skill_SuperHero_251010004, std::make_unique<SkillSuperHero>());
    skillDictionary.Add(TableKeys::Skill_Invincible_251010010, std::make_unique<SkillInvincible>());
    skillDictionary.Add(TableKeys::Skill_SupportUnit_251010006, std::make_unique<SkillSupportUnit>());
    skillDictionary.Add(TableKeys::Skill_ZombieUnit_251010009, std::make_unique<SkillZombie>());
    skillDictionary.Add(TableKeys::Skill_GhostGold_251010007, std::make_unique<SkillGhostGold>());
    skillDictionary.Add(TableKeys::Skill_StatueGold_251010005, std::make_unique<SkillStatueGold>());
    skillDictionary.Add(TableKeys::Skill_FoodHP_251010008, std::make_unique<SkillFoodHP>());
}

void SkillManager::OnSkill(const SkillData& data) {
    Initialize();
    BaseSkill* skill = GetSkillData(data.Key);
    if (!skill) return;
    // Must come before OnShot, whose routine reads the row, level and duration set here.
    skill->OnEnter(data);
    skill->OnShot();
}

BaseSkill* SkillManager::GetSkillData(std::string_view key) const {
    const auto* skill = skillDictionary.Find(key);
    return skill ? skill->get() : nullptr;
}

bool SkillManager::IsPlaying(std::string_view key) const {
    const BaseSkill* skill = GetSkillData(key);
    return skill && skill->IsPlaying();
}

void SkillManager::OnClear() {
    // The casts end before the pool is swept, so lightning hands back its own effect and drops its
    // reference while that effect is still out. The skill objects stay for the next cast.
    for (const auto& [key, skill] : skillDictionary) skill->OnEnd();
    SpawnManager::SkillPool()->DespawnAll();
}
