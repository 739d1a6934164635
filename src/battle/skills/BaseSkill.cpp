#include "battle/skills/BaseSkill.h"

#include "battle/BattleContext.h"
#include "battle/affects/Attacks.h"
#include "battle/stage/BaseStageBattle.h"
#include "core/Util.h"
#include "core/time/UtilTime.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skill/SkillLevels.h"
#include "data/tables/GameTables.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Node.h"
#include "flow/SoundManager.h"

namespace {
constexpr float kAlmostOne = 0.99f;
}

void BaseSkill::OnEnter(const SkillData& data) {
    TableSkillData = GameTables::GetTableSkillData(data.Key);
    level = data.level;
    duration = CalcDuration();
}

float BaseSkill::CalcDuration() const {
    return SkillLevels::Duration(*TableSkillData, level);
}

void BaseSkill::OnShot() {
    // Cool-downs pass while the game is away and casts do not, so two can meet. The end of the first would then stop
    // the second and leave its subscription behind for good.
    OnEnd();
    ShotTime = UtilTime::Now();
    RoutineHandle = Routines::Run(CorShot());
}

bool BaseSkill::HasRunOut() const {
    return Util::IsPassTime(ShotTime, duration);
}

float BaseSkill::EffectRate1() const {
    return SkillLevels::EffectRate1(*TableSkillData, level);
}

float BaseSkill::EffectRate2() const {
    return SkillLevels::EffectRate2(*TableSkillData, level);
}

void BaseSkill::PlaySFX() const {
    const std::string& key = TableSkillData->soundKey;
    if (!key.empty()) SoundManager::OnPlay(key, BattleContext::IsBattleAudible);
}

void BaseSkill::PlayFlourish(std::string_view effectName) {
    if (const auto* field = CurrentBattlefield()) PlayFieldEffect(effectName, field->OffsetCenter->Position());
}

Infinite BaseSkill::AtLeastOne(const Infinite& damage) {
    return damage <= kAlmostOne ? Infinite(1) : damage;
}
