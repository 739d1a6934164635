// The skills that help the heroes in battle.
#pragma once

#include "battle/skills/BaseSkill.h"
#include "engine/base/Math.h"

class UnitCharacter;

// Inspires every hero in battle, and each one that joins it while the cast lasts.
class SkillCourage : public BaseSkill {
public:
    void OnEnd() final;

protected:
    explicit SkillCourage(std::string_view flourish) : flourish(flourish) {}

private:
    Routine CorShot() final;
    virtual void Inspire(UnitCharacter* hero) = 0;
    // For every hero in battle when the cast runs out.
    virtual void Release(UnitCharacter& /*hero*/) {}

    std::string_view flourish;
};

// Gives each hero one chance to become a super hero for the rest of its life.
class SkillSuperHero final : public SkillCourage {
public:
    SkillSuperHero() : SkillCourage("Skill_SuperHero") {}

private:
    void Inspire(UnitCharacter* hero) override { OnSuperHero(hero); }
    void OnSuperHero(UnitCharacter* hero) const;
};

class SkillInvincible final : public SkillCourage {
public:
    SkillInvincible() : SkillCourage("Skill_Invincible") {}

private:
    void Inspire(UnitCharacter* hero) override { OnInvincibleHero(hero); }
    void Release(UnitCharacter& hero) override { OnStopInvincibleHero(hero); }
    static void OnInvincibleHero(UnitCharacter* hero);
    static void OnStopInvincibleHero(UnitCharacter& hero);
};

// Rains food on the seats. It heals whomever it lands on, even beyond full health.
class SkillFoodHP final : public BaseSkill {
private:
    Routine CorShot() override;
    void Feed(Vec2 point) const;
};
