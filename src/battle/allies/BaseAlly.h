// What the units that skills summon have in common: they enter the battlefield through a state of their own, Appear.
#pragma once

#include "battle/units/BaseUnit.h"

class BaseAlly : public BaseUnit {
public:
    std::string NameKey() const override { return {}; }
    // Rests for `interval` seconds, attacks, and so on for as long as it lives.
    void StartAttackLoop(float interval);

protected:
    void MakeFSM() final;
    // Its timers must not reach into its next life.
    void OnDisable() override { KillRoutines(); }
    void OnIdleUpdate() override { NextStateAfterMoment(); }
    void OnAttackEnter() override;

    virtual void OnApperEnter() {}
    virtual void OnApperUpdate() { NextStateAfterAnimation(); }
    // At every event of the attack's clip.
    virtual void CallAttackEvent() {}

    // Only the walk loops. Null stands for the idle loop.
    void PlayClip(const Clip* clip);
};
