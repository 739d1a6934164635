// The skills that bring allies onto the battlefield, or make something of fallen heroes.
#pragma once

#include "battle/skills/BaseSkill.h"

class UnitCharacter;

// Sends in the robot, whose every hit is critical.
class SkillSupportUnit final : public BaseSkill {
private:
    Routine CorShot() override;
};

// Acts on each hero that dies while the cast lasts.
class SkillOnHeroDeath : public BaseSkill {
public:
    void OnEnd() final;

protected:
    explicit SkillOnHeroDeath(std::string_view flourish) : flourish(flourish) {}

private:
    Routine CorShot() final;
    virtual void CallbackDeadCharacter(UnitCharacter* hero) = 0;

    std::string_view flourish;
};

class SkillZombie final : public SkillOnHeroDeath {
public:
    SkillZombie() : SkillOnHeroDeath("Skill_Zombie") {}

private:
    void CallbackDeadCharacter(UnitCharacter* hero) override;
};

// The hero's ghost carries gold to the counter.
class SkillGhostGold final : public SkillOnHeroDeath {
public:
    SkillGhostGold() : SkillOnHeroDeath("Skill_GhostGold") {}

private:
    void CallbackDeadCharacter(UnitCharacter* hero) override;
    void CallbackParticleComplete() const;
};

// Drops the golden statue in the monster's place. It belongs to the world and does nothing in other battles.
class SkillStatueGold final : public BaseSkill {
private:
    Routine CorShot() override;
};
