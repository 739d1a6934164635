// The golden statue. It stands in for the monster: every hit chips one point off it, or two, and pays gold.
#pragma once

#include "battle/allies/BaseAlly.h"
#include "data/state/unit/UnitData.h"

class UnitEldorado final : public BaseAlly {
public:
    using BaseUnit::OnDamage;
    using BaseUnit::OnEnter;

    ::UnitData* UnitData() const override { return EldoradoData.get(); }
    std::string NameKey() const override;
    bool CanHit() const override;

    // Takes an EldoradoData and joins the registry as the monster.
    void OnEnter(std::shared_ptr<::UnitData> unitData) override;
    void OnDamage(const AffectData& affectData) override;
    // The damage offered does not count.
    void OnDamage(const Infinite& damage, std::string_view elementalKey, bool isCritical) override;

    std::shared_ptr<::EldoradoData> EldoradoData;

private:
    void InitializeAnimation() override;
    void OnAnimationEnter() override { PlayClip(CurrentStateID() == UnitStateID::Hit ? HitAnimation : nullptr); }
    void OnApperUpdate() override;
    void OnIdleUpdate() override { NextStateAfterAnimation(); }
    void OnHitUpdate() override { NextStateAfterAnimation(); }
    void OnMoveUpdate() override { NextState(); }
    void OnDieUpdate() override { FadeAway(); }
    void OnDeadEnter() override;

    void CorCoinParticle(const Infinite& gold) const;
};
