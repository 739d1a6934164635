// What one skill does while it lasts. There is one object for each skill, used again for every cast.
#pragma once

#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/routines/Routine.h"

class Infinite;
struct SkillData;
struct TableSkillData;

class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    // The skill's key must have a row.
    void OnEnter(const SkillData& data);
    // Ends the cast before it, should that still be running.
    void OnShot();
    // Harmless when no cast is running.
    virtual void OnEnd() { RoutineHandle.Kill(); }
    // Of the latest cast.
    float CalcDuration() const;
    bool IsPlaying() const { return RoutineHandle.IsRunning(); }

protected:
    virtual Routine CorShot() = 0;

    // On the game clock, which also runs while the game is away.
    bool HasRunOut() const;
    float EffectRate1() const;
    float EffectRate2() const;
    void PlaySFX() const;
    // Shows an effect that announces the skill across the battlefield.
    static void PlayFlourish(std::string_view effectName);
    // No blow is weaker than 1.
    static Infinite AtLeastOne(const Infinite& damage);

    const ::TableSkillData* TableSkillData = nullptr;
    // In seconds; for the statue, its hit points.
    float duration = 0;

private:
    int level = 1;
    DateTime ShotTime;
    ::RoutineHandle RoutineHandle;
};
