/*
 * Drives a summoned fighter from its fall to its death. OnFalling steps down one floor at a time,
 * each landing calling it again, until the ground floor leads to a walk and the attack loop.
 * Attacks strike the registered monster directly, without an affect. Hits and the drain checked in
 * every state update both lower its life and redraw the bar. Dead returns it to the pool.
 */
#include "battle/allies/UnitZombie.h"

#include "battle/BattleContext.h"
#include "battle/stage/BaseBattleZone.h"
#include "battle/stage/BattleZoneSection.h"
#include "battle/units/UnitManager.h"
#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "flow/SoundManager.h"

#include "TableKeys/Sound.h"

REGISTER_COMPONENT(UnitZombie);

namespace {

constexpr float kWalkSpeed = 4;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallDrift = 0.3f;

// All zombies together take turns at the two colours.
struct ZombieFlashTurn {
    bool isRed = true;
};

}  // namespace

void UnitZombie::Bind(Binder& bind) {
    BaseAlly::Bind(bind);
    bind.Field("GoHUD", GoHUD);
    bind.Field("TransHPBar", TransHPBar);
}

void UnitZombie::InitializeAnimation() {
    IdleAnimation = SkeletonAnimation->FindAnimation("idle");
    MoveAnimation = SkeletonAnimation->FindAnimation("move");
    AttackAnimation = SkeletonAnimation->FindAnimation("attack");
    HitAnimation = SkeletonAnimation->FindAnimation("hit");
    AppearAnimation = SkeletonAnimation->FindAnimation("in");
    DieAnimation = SkeletonAnimation->FindAnimation("die");
}

void UnitZombie::OnEnter(std::shared_ptr<::UnitData> unitData) {
    ZombieData = std::dynamic_pointer_cast<::ZombieData>(unitData);
    OnEnter();
    // Until OnFalling gives it a goal, the zombie is held where it entered.
    SetFixedPosition(Position());
    SetSpeed(0);
    // The drain counts from this moment, so time before the entry costs no life.
    CurrentBattleEnterTime = Time::Now();
    OnHPGauge();
}

// From floor 3 it falls to 2, is called again and falls to 1, and there the third call picks a
// random spot to walk to. The callbacks keep the zone pointer, so the zone must outlive the fall.
void UnitZombie::OnFalling(BaseBattleZone* zone, float attackInterval) {
    const BattleZoneSection* section = zone->FindZoneSectionWithPositionY(Position().y);
    if (!section) return;

    if (section->Floor == 1) {
        AddState(UnitStateID::Move)->OnComplete([=, this](AIController&) { StartAttackLoop(attackInterval); });
        SetFixedPosition(section->GetRandomPosition());
        SetSpeed(kWalkSpeed);
        // Undoes the lock that each falling step sets.
        SetLockHit(false);
    } else if (const BattleZoneSection* below = zone->FindZoneSectionWithFloor(section->Floor - 1)) {
        AddState(UnitStateID::Move)->OnComplete([=, this](AIController&) { OnFalling(zone, attackInterval); });
        // Each floor also shifts it sideways by 0.3 times DirectionScaleX().
        SetTargetPosition({Position().x + kFallDrift * DirectionScaleX(), below->GetNode()->Position().y});
        SetMoveEasing(Ease::InBack, kFallSeconds);
        SetLockHit(true);
    }
}

void UnitZombie::OnAnimationEnter() {
    switch (CurrentStateID().As<UnitStateID>()) {
        case UnitStateID::Move: return PlayClip(MoveAnimation);
        case UnitStateID::Attack: return PlayClip(AttackAnimation);
        case UnitStateID::Hit: return PlayClip(HitAnimation);
        case UnitStateID::Appear: return PlayClip(AppearAnimation);
        case UnitStateID::Die: return PlayClip(DieAnimation);
        default: return PlayClip(nullptr);
    }
}

void UnitZombie::OnMoveUpdate() {
    OnMove();
    if (IsAtTarget()) NextState();
}

void UnitZombie::OnAttackEnter() {
    SoundManager::OnPlay(TableKeys::Sound_SFXActiveSkill9, BattleContext::IsBattleAudible);
    // The base call ties the clip's events to CallAttackEvent; without it the attack would play
    // but do no damage.
    BaseAlly::OnAttackEnter();
}

void UnitZombie::OnAttackUpdate() {
    // With no monster registered the zombie stays in Attack, and goes on once there is one.
    if (UnitManager::Instance()->IsMonster()) NextStateAfterAnimation();
}

void UnitZombie::CallAttackEvent() {
    BaseUnit* monster = UnitManager::Instance()->GetMonster();
    if (monster && ZombieData) monster->OnDamage(GetNode(), {"", "", Ability(), ZombieData->elementalData.Key, ""});
}

void UnitZombie::OnHitUpdate() {
    OnMove();
    // Both the jump and the clip must be over, whichever takes longer.
    if (IsAtTarget()) NextStateAfterAnimation();
}

void UnitZombie::OnDieUpdate() {
    if (IsAnimationOver()) SetState(UnitStateID::Dead);
}

void UnitZombie::OnDeadEnter() {
    SkeletonAnimation->ClearTrack();
    SpawnManager::UnitPool()->Despawn(GetNode());
    // A null ZombieData makes later calls of OnDamage and CallAttackEvent do nothing.
    ZombieData = nullptr;
}

void UnitZombie::OnDamage(const AffectData& affectData) {
    if (!ZombieData || IsDead()) return;
    // The zombie's own defence is counted first and a critical hit doubles the result: 30 becomes
    // 60.
    const Infinite damage = affectData.ability.GetDamage(Ability().def);
    OnDamage(Util::Math::IsProbability(affectData.ability.criPer) ? damage * 2 : damage);
    Run(CorDamageEffect(Engine::Current().Service<ZombieFlashTurn>().isRed));
    OnHPGauge();
}

void UnitZombie::UpdateHP() {
    // The bar is redrawn only when DrainLife reports a change.
    if (DrainLife(CurrentBattleEnterTime)) OnHPGauge();
}

void UnitZombie::OnHPGauge() {
    // Only the width follows the health: a share of 0.25 draws a quarter of the bar.
    TransHPBar->SetLocalScale({HealthShare(), 1});
}
