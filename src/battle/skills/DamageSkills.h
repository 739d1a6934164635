// The skills that strike the monster themselves. Their damage always shows as critical.
#pragma once

#include <string>

#include "battle/skills/BaseSkill.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class BaseEffect;
class BaseUnit;

// Rains strikes, each worth a share of the factory's damage per second, on whichever monster stands there.
class SkillShower : public BaseSkill {
protected:
    struct Look {
        std::string_view falling;
        std::string_view landing;
        float acceleration;
    };

    explicit SkillShower(Look look) : look(look) {}

private:
    Routine CorShot() final;
    void Strike(Vec2 point, const Infinite& damage) const;
    virtual void AfterStrike(BaseUnit& /*monster*/) const {}

    Look look;
};

class SkillMatero final : public SkillShower {
public:
    SkillMatero() : SkillShower({"Skill_Matero", "Boom_1", 1}) {}
};

class SkillFrost final : public SkillShower {
public:
    SkillFrost() : SkillShower({"Skill_Frost", "Ice_1", 0.5f}) {}

private:
    void AfterStrike(BaseUnit& monster) const override;
};

// Strikes each monster once, for a share of its full hit points; in the boss challenge, once for each chest.
class SkillLightning final : public BaseSkill {
public:
    void OnEnd() override;

private:
    Routine CorShot() override;
    // False when the cast has met something it cannot strike.
    bool StrikeIfNew();

    Ref<BaseEffect> animation;
    std::string prevDealKey;
};
