// A fallen hero, risen again. It claws at the monster until hits, or the drain of its life time, wear it out.
#pragma once

#include "battle/allies/BaseAlly.h"
#include "data/state/unit/UnitData.h"

class BaseBattleZone;

class UnitZombie final : public BaseAlly {
public:
    using BaseUnit::OnDamage;
    using BaseUnit::OnEnter;

    ::UnitData* UnitData() const override { return ZombieData.get(); }
    bool CanHit() const override { return BaseUnit::CanHit() && CurrentStateID() != UnitStateID::Hit; }

    // Takes a ZombieData.
    void OnEnter(std::shared_ptr<::UnitData> unitData) override;
    // Drops from floor to floor, walks to a spot on the ground and starts to attack. Off every floor it just stands.
    void OnFalling(BaseBattleZone* zone, float attackInterval);
    void OnDamage(const AffectData& affectData) override;
    void ShowHUD(bool isShown) { GoHUD->SetActive(isShown); }

    std::shared_ptr<::ZombieData> ZombieData;

private:
    void Bind(Binder& bind) override;
    void InitializeAnimation() override;
    void OnAnyStateUpdate() override { UpdateHP(); }
    void OnAnimationEnter() override;
    void OnMoveUpdate() override;
    void OnAttackEnter() override;
    void OnAttackUpdate() override;
    void CallAttackEvent() override;
    void OnHitEnter() override { OnJump(); }
    void OnHitUpdate() override;
    void OnHitLeave() override { HeadHome(); }
    void OnDieUpdate() override;
    void OnDeadEnter() override;

    void UpdateHP();
    void OnHPGauge();

    Ref<Node> GoHUD;
    Ref<Node> TransHPBar;
    // When its life last drained.
    double CurrentBattleEnterTime = 0;
};
