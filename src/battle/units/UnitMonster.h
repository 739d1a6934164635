// The one enemy of a battle. It attacks on a random timer, may have a time limit, and pays experience, gold and
// merge pieces when it is beaten in time.
#pragma once

#include "battle/units/BaseUnit.h"
#include "data/state/unit/MonsterData.h"

class ParticleSystem;
enum class eCoinType;
struct Bone;
struct TableMonsterActionData;
struct TableMonsterData;

class UnitMonster final : public BaseUnit {
public:
    // Where the head of a monster without a head bone is taken to be.
    static constexpr Vec2 kDefaultHeadOffset{0, 1.5f};

    using BaseUnit::OnDamage;
    using BaseUnit::OnEnter;

    ::UnitData* UnitData() const override { return MonsterData.get(); }
    std::string NameKey() const override;
    bool CanHit() const override;
    bool IsLifeTime() const override;
    // Whether its hit points are gone, rather than its time.
    bool IsClear() const;
    // Whether it fell within its time limit, if it has one.
    bool IsBeatenInTime() const { return isBeatenInTime; }
    // In the world; what attacks aim at.
    Vec2 HeadPosition() const;

    // Takes a MonsterData whose key has a row, dresses as that row and joins the registry.
    void OnEnter(std::shared_ptr<::UnitData> unitData) override;

    void OnDamage(const AffectData& affectData) override;
    void OnDamage(const Infinite& damage, std::string_view elementalKey, bool isCritical) override;
    // Shows no number.
    void OnTouchDamage(const Infinite& damage);

    // Null between two lives.
    std::shared_ptr<::MonsterData> MonsterData;
    const TableMonsterData* TableUnitData = nullptr;
    // The current attack.
    const TableMonsterActionData* TableUnitActionData = nullptr;
    // Multiplies all damage taken; raised by abnormal states that lower defence.
    float AbnormalDamageRate = 1;

private:
    static constexpr float kFirstAttackSeconds = 3;

    void Bind(Binder& bind) override;
    void InitializeAnimation() override;
    bool IsRaidBoss() const;

    void OnAnyStateUpdate() override;
    static float SecondsFought();
    bool IsOutOfTime() const;
    void UpdateBossCoolTime();
    void Escape();
    void UpdateAttack();
    void OnAnimationEnter() override;
    void PlayHitAnimation();
    void OnIdleUpdate() override { NextStateAfterAnimation(); }
    void OnHitUpdate() override { NextStateAfterAnimation(); }
    void OnAttackUpdate() override { NextStateAfterAnimation(); }

    void OnMoveUpdate() override { NextState(); }
    void OnAttackEnter() override;
    void CallAttackEvent();
    void OnEscapeEnter() override;
    void OnEscapeUpdate() override;

    // False when the hit is ignored.
    bool TakeDamage(const Infinite& damage);
    void OnEnter_Abnormal() override;
    void OnLeave_Abnormal() override;
    void AddAbnormal(const AbnormalData& abnormal) override;
    void SubAbnormal(const AbnormalData& abnormal) override;
    void AddAbnormalAbility(const TableAbnormalData& row) override;
    void SubAbnormalAbility(const TableAbnormalData& row) override;
    void OnPlayAbnormalEffect(const TableAbnormalData& row) override;
    void SendMessageAbnormal();

    void OnDieEnter() override;
    void OnDieUpdate() override { FadeAway(); }
    void OnDeadEnter() override;
    void PayRewards();
    // Gold, which is paid when the first icon lands, or the icon of a piece.
    void CorCoinParticle(eCoinType coinType) const;

    Ref<ParticleSystem> ParticleHit;
    Ref<ParticleSystem> ParticleCritical;
    std::vector<const TableMonsterActionData*> ActionList;
    const Bone* BoneHead = nullptr;
    // From the start of one attack to the start of the next.
    float attackSpeed = kFirstAttackSeconds;
    bool isBeatenInTime = false;
};
