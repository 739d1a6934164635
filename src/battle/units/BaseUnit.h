// What heroes, monsters and summoned allies share: a state machine, a skeleton, a way of walking, hit points and
// abnormal states. Units are pooled, so every life begins with OnEnter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/IDamageable.h"
#include "core/fsm/AIController.h"
#include "core/fsm/UnitEnums.h"
#include "data/enums/BattleEnums.h"
#include "data/state/ability/AffectData.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "engine/tweens/Tween.h"

class Skeleton;
class TrackEntry;
struct Clip;
struct TableAbnormalData;
struct UnitData;

class BaseUnit : public AIController, public IDamageable {
public:
    // --- Identity and stats ---

    // Null between two lives.
    virtual ::UnitData* UnitData() const = 0;
    virtual std::string NameKey() const = 0;
    // Empty without a record.
    const std::string& Guid() const;
    // All zero without a record, and then not written either.
    AbilityData Ability() const;
    void SetAbility(const AbilityData& ability);

    // Dying, dead or running away.
    bool IsDead() const;
    // Whether a hit may interrupt what the unit is doing.
    virtual bool CanHit() const { return !isLockHit; }
    // Whether the fight against this unit has a time limit.
    virtual bool IsLifeTime() const { return false; }

    // A hero on a line rests longer than one in battle (UnitCharacter::QuietUntil).
    void SetLocationType(eUnitLocationType type) {
        LocationType = type;
        FSM().Recheck();
    }
    void SetLockHit(bool isLocked) { isLockHit = isLocked; }
    void SetLockStateAnimation(bool isLocked) { isLockStateAnimation = isLocked; }
    bool IsLockStateAnimation() const { return isLockStateAnimation; }

    // --- Life ---

    void OnEnter() override;
    virtual void OnEnter(std::shared_ptr<::UnitData> /*unitData*/) { OnEnter(); }
    virtual void OnLeave();

    // --- Facing. Left is the art as it was drawn. ---

    void SetUnitDirection(eUnitDirectionType direction);
    void SetUnitRandomDirection();
    void TurnAround();
    float DirectionScaleX() const { return DirectionType == eUnitDirectionType::Right ? -1 : 1; }

    // --- Walking, in world units ---

    void SetTargetPosition(Vec2 point);
    // Also makes the point the unit's home, to which it returns after a hit.
    void SetFixedPosition(Vec2 point);
    // Follows the node, with `isInterval` at the present distance.
    void SetMoveTarget(Node* moveTarget, bool isInterval);
    // The next moves are a plain walk; or one eased move.
    void SetSpeed(float speed);
    void SetMoveEasing(Ease ease, float seconds);
    // In pixels. The jump lasts as long as the eased move.
    void SetJump(float power) { jumpPower = power; }
    // One frame's step.
    void OnMove();
    void OnJump();
    bool IsAtTarget() const;
    // Makes the camera ride on the unit.
    void OnSetCamera() const;

    // --- Animation. A clip that the skeleton lacks gives null. ---

    TrackEntry* SetAnimation(std::string_view name, bool loop);
    TrackEntry* SetAnimation(const Clip* animation, bool loop);
    TrackEntry* AddAnimation(std::string_view name, bool loop, float delay = 0);
    TrackEntry* AddAnimation(const Clip* animation, bool loop, float delay = 0);
    TrackEntry* SetIdleAnimation(bool loop);
    TrackEntry* GetCurrentAnimationEntry() const;
    float GetCurrentAnimationDuration() const;

    // --- Damage ---

    // Only a unit can hurt a unit.
    void OnDamage(Node* shooter, const AffectData& affectData) final;
    virtual void OnDamage(const AffectData& /*affectData*/) {}
    virtual void OnDamage(const Infinite& /*damage*/, std::string_view /*elementalKey*/, bool /*isCritical*/) {}
    // The unit survives only while its hit points exceed the damage by more than one.
    virtual void OnDamage(const Infinite& damage);
    void OnHitMotion();

    // Applies the abnormal state, or prolongs it. A key without a row does nothing.
    void OnAbnormal(std::string_view abnormalKey);
    void OnPlayColorEffect(Color color, float phase);
    void OnStopColorEffect();

    // Optional.
    Ref<Node> OffsetHead;
    // Raised once, when the unit leaves.
    Signal<BaseUnit*> OnCallbackDead;
    OrderedMap<std::string, AbnormalData> AbnormalDic;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnDestroy() override;

    // Finds the clips below. Called on every entry, since a pooled unit may have another skeleton by then.
    virtual void InitializeAnimation() = 0;
    void MakeFSM() override;
    // Gives the skeleton of that name to the unit, unless it has it.
    void SetSkeleton(std::string_view name);
    // Whether the current state has lasted longer than this; or than its clip.
    bool HasStateLasted(float seconds) const;
    bool IsAnimationOver() const { return HasStateLasted(GetCurrentAnimationDuration()); }
    void NextStateAfterAnimation();
    // An Idle that only separates two other states.
    void NextStateAfterMoment();
    // After a hit: the next Move walks back to the unit's place.
    void HeadHome();
    // For the state Die: fades out, and is then Dead.
    void FadeAway();
    // Once a second takes that second's share of the life time off the hit points; true when it did.
    bool DrainLife(double& lastDrainTime);
    // A moment before which DrainLife surely takes nothing.
    static double DrainNotDueBefore(double lastDrainTime);
    // For a bar; above 1 when the unit is overfed.
    float HealthShare() const;
    // Flashes white and red in turn with all units that share the flag.
    Routine CorDamageEffect(bool& isDamageColorFlag);

    // The survival rule alone; true when the unit lives on.
    bool LoseHitPoints(const Infinite& damage);
    // Hit, back to its place, a rest, and on with what it was doing.
    void PlayHitReaction();
    void StopEasedMove();
    // A puff of smoke around OffsetHead.
    void PlayDeathEffect();

    virtual void OnIdleEnter() {}
    virtual void OnIdleUpdate() {}
    virtual void OnMoveEnter() {}
    virtual void OnMoveUpdate() {}
    virtual void OnAttackEnter() {}
    virtual void OnAttackUpdate() {}
    virtual void OnHitEnter() {}
    virtual void OnHitUpdate() {}
    virtual void OnHitLeave() {}
    virtual void OnEquipUpdate() {}
    virtual void OnRebirthUpdate() {}
    virtual void OnEscapeEnter() {}
    virtual void OnEscapeUpdate() {}
    virtual void OnDieEnter() {}
    virtual void OnDieUpdate() {}
    virtual void OnDeadEnter() {}

    virtual void OnEnter_Abnormal();
    virtual void OnLeave_Abnormal();
    virtual void AddAbnormal(const AbnormalData& abnormal);
    virtual void SubAbnormal(const AbnormalData& abnormal);
    virtual void AddAbnormalAbility(const TableAbnormalData& row);
    virtual void SubAbnormalAbility(const TableAbnormalData& row);
    virtual void OnPlayAbnormalEffect(const TableAbnormalData& row);
    virtual void OnStopAbnormalEffect(const TableAbnormalData& row);
    virtual void OnEnter_Effect();

    const Clip* IdleAnimation = nullptr;
    const Clip* MoveAnimation = nullptr;
    const Clip* EquipAnimation = nullptr;
    const Clip* AttackAnimation = nullptr;
    const Clip* HitAnimation = nullptr;
    const Clip* AppearAnimation = nullptr;
    const Clip* DieAnimation = nullptr;

    Color AbnormalColor;

private:
    Routine ExpireAbnormal(std::string key);
    // A state resting until its clip's end looks again at the clip that replaced it.
    void OnClipChanged() { FSM().Recheck(); }

    // Held beyond its end, so that one eased move is made only once.
    Tween tweener;
    eAbnormalType AbnormalColorEffectType = eAbnormalType::None;

    // What the callbacks read in every frame comes last, beside the first fields of each kind of unit, so that a few
    // reaches into memory find all of a unit's state that a frame looks at.
public:
    Ref<Skeleton> SkeletonAnimation;
    eUnitLocationType LocationType = eUnitLocationType::Battle;
    eUnitDirectionType DirectionType = eUnitDirectionType::None;
    Vec2 FixedPosition{};
    Vec2 TargetPosition{};
    // States last their clip's length divided by this.
    float AnimationTimeScale = 1;
    bool IsDamage = false;

protected:
    Ref<Node> MoveTarget;

private:
    Vec2 MoveTargetInterval{};
    float currentSpeed = 0;
    // Without an ease the unit walks.
    std::optional<Ease> easeType;
    float duration = 0;
    float jumpPower = 0;
    bool isLockHit = false;
    bool isLockStateAnimation = false;
};
