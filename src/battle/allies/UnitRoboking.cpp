/*
 * Runs a summoned robot on a timer. Entering Appear starts RobokingEnd, which waits out the life
 * time while the attack loop plays; each event of the attack clip sounds and sends an affect
 * through the AffectManager. The timer then sets Die, which passes to Dead on its next update, and
 * Dead returns the node to the pool.
 */
#include "battle/allies/UnitRoboking.h"

#include "battle/BattleContext.h"
#include "battle/affects/AffectManager.h"
#include "core/pools/SpawnManager.h"
#include "data/tables/GameTables.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "flow/SoundManager.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"

REGISTER_COMPONENT(UnitRoboking);

namespace {
// PlayClip applies this to each clip it starts: one of 3 seconds is over in 2.
constexpr float kAnimationTimeScale = 1.5f;
}

void UnitRoboking::InitializeAnimation() {
    IdleAnimation = SkeletonAnimation->FindAnimation("idle");
    AttackAnimation = SkeletonAnimation->FindAnimation("attack");
    AppearAnimation = SkeletonAnimation->FindAnimation("in");
}

void UnitRoboking::OnEnter(std::shared_ptr<::UnitData> unitData) {
    RobokingData = std::dynamic_pointer_cast<::RobokingData>(unitData);
    OnEnter();
    AnimationTimeScale = kAnimationTimeScale;
}

void UnitRoboking::OnAnimationEnter() {
    switch (CurrentStateID().As<UnitStateID>()) {
        case UnitStateID::Appear: return PlayClip(AppearAnimation);
        case UnitStateID::Attack: return PlayClip(AttackAnimation);
        // States without a clip of their own show the idle loop.
        default: return PlayClip(nullptr);
    }
}

void UnitRoboking::CallAttackEvent() {
    SoundManager::OnPlay(TableKeys::Sound_SFXActiveSkill7, BattleContext::IsBattleAudible);
    const std::string& affectKey = GameTables::GetDefineName(TableKeys::Define_ROBOKING_ATTACK_AFFECT_KEY);
    AffectManager::Instance()->OnAffect({affectKey, "", Ability(), ElementalData::Normal().Key, ""}, this, {});
}

Routine UnitRoboking::RobokingEnd() {
    // The wait belongs to this node's routines, so the OnDisable of BaseAlly cancels it if the
    // robot leaves early.
    co_await Seconds(Ability().lifeTime);
    SetState(UnitStateID::Die);
}

void UnitRoboking::OnDeadEnter() {
    SpawnManager::UnitPool()->Despawn(GetNode());
}
