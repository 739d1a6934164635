/*
 * Runs the skills that damage the monster directly. A shower drops a falling effect at each
 * interval and deals its damage only when that effect lands, so falling and striking overlap.
 * Lightning keeps one effect over the field and polls for a target it has not struck yet,
 * remembering the last one by a key.
 */
#include "battle/skills/DamageSkills.h"

#include "battle/affects/Attacks.h"
#include "battle/stage/BaseStageBattle.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Random.h"
#include "ui/framework/effects/BaseEffect.h"
#include "ui/framework/particles/UIParticleManager.h"

namespace {

constexpr float kShowerRadius = 0.5f;
constexpr Vec2 kShowerSkyBox{0.5f, 0.07f};
constexpr float kStrikeScale = 3;

constexpr float kStormGatherSeconds = 0.5f;
constexpr float kStormWatchSeconds = 0.1f;

}  // namespace

Routine SkillShower::CorShot() {
    const Ref<BaseStageBattle> field = CurrentBattlefield();
    GameData& game = DataManager::GameData();
    game.UpdateFactoryLineListAbility();
    // Worked out once, after the refresh above, and shared by all strikes of the cast. A rate of 2
    // on an attack of 50 gives 101, and the added 1 keeps a factory without attack from striking
    // for nothing.
    const Infinite damage = EffectRate1() * game.FactoryLineListAtk() + 1;

    while (field && !HasRunOut()) {
        const Vec2 point = field->OffsetMiddle->Position() + Random::InsideUnitSphereXY() * kShowerRadius;
        UIParticleManager::SpawnAndDramaticAnimation({PoolName::Skill, look.falling}, point, 1,
                                                     eUIParticleDirection::Down, false)
            ->SetParent(field->OffsetField)
            ->SetStartRandomViewPortSize(kShowerSkyBox)
            ->SetLockRotation(true)
            ->SetLastScale(kStrikeScale)
            ->SetAcceleration(look.acceleration)
            ->SetComplete([=, this] { Strike(point, damage); })
            ->OnBuild();
        co_await Seconds(TableSkillData->atkInterval);
    }
}

void SkillShower::Strike(Vec2 point, const Infinite& damage) const {
    PlayFieldEffect(look.landing, point, kStrikeScale);
    // Looked up on landing, not on launch, so a monster that arrived during the fall takes the
    // hit. With none there, the effect and sound still play.
    if (BaseUnit* monster = UnitManager::Instance()->GetMonster()) {
        monster->OnDamage(damage, TableSkillData->elementalKey, true);
        AfterStrike(*monster);
    }
    PlaySFX();
}

void SkillFrost::AfterStrike(BaseUnit& monster) const {
    monster.OnAbnormal(TableSkillData->abnormalKey);
}

Routine SkillLightning::CorShot() {
    const BaseStageBattle* field = CurrentBattlefield();
    if (!field) co_return;
    // Lets a new cast strike a monster that the last cast already struck.
    prevDealKey.clear();
    animation = SpawnManager::SkillPool()->Spawn<BaseEffect>("Skill_Lightning", field->OffsetCenter);
    co_await Seconds(kStormGatherSeconds);

    while (!HasRunOut()) {
        co_await Seconds(kStormWatchSeconds);
        if (!StrikeIfNew()) break;
    }
    // Takes the effect down when the cast ends by itself, too.
    OnEnd();
}

bool SkillLightning::StrikeIfNew() {
    BaseUnit* monster = UnitManager::Instance()->GetMonster();
    // True here means only that there is nothing to strike yet, and the cast goes on watching.
    if (!monster || monster->IsDead()) return true;

    const GameData& game = DataManager::GameData();
    const bool isChallenge = game.GetCurrentBattleState() == eGameState::BossChallenge;
    const std::string dealKey = isChallenge ? std::to_string(game.GetBossChallengeTotalBoxCount()) : monster->Guid();
    // Stores the key and compares the old one in a single step. In the challenge the key is the
    // chest count, so going from 3 to 4 allows one more strike on the same monster.
    if (std::exchange(prevDealKey, dealKey) == dealKey) return true;
    if (!dynamic_cast<UnitMonster*>(monster)) return false;

    const Infinite whole = isChallenge ? game.bossChallengeDamageMax : monster->Ability().maxHP;
    // A rate of 0.001 on 500 hit points would be 0.5, which is raised to 1.
    monster->OnDamage(AtLeastOne(EffectRate1() * whole), TableSkillData->elementalKey, true);
    if (animation) animation->Play();
    PlaySFX();
    return true;
}

void SkillLightning::OnEnd() {
    BaseSkill::OnEnd();
    // The exchange empties the reference first, so a second OnEnd does not despawn the effect
    // again.
    if (animation) SpawnManager::SkillPool()->Despawn(std::exchange(animation, nullptr)->GetNode());
}
