// An affect is one attack: a pooled object that either hits an area in timed windows or launches projectiles.
// Its table row names the template, and the template's class decides what it does.
#pragma once

#include "core/Method.h"
#include "data/state/ability/AffectData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

class BaseBullet;
class BaseUnit;
struct TableBulletData;

class BaseAffect : public Component, public ITriggerHandler {
public:
    // The record's key must have a row. `func` runs as soon as the attack has begun.
    virtual void OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                          const Method::FunctionVoid& func);
    // Returns to the pool.
    void OnClear();
    void OnTriggerEnter(Collider&) override {}

    ::AffectData AffectData;
    const ::TableAffectData* TableAffectData = nullptr;
    Ref<BaseUnit> Shooter;
    Vec2 TargetPosition{};

protected:
    virtual Routine CorAffect() = 0;
    // Runs the attack's routine.
    virtual void Begin() { Run(CorAffect()); }
    virtual void SetColliderEnable(bool /*isEnable*/) {}
    // Nothing of one use may reach into the next.
    void OnDisable() override;

    // Windows, or absorbed hits, so far.
    int HitCount = 0;
};

// Hits whatever its colliders touch, once in each window.
class BaseAffectShort : public BaseAffect {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    Routine CorAffect() override;
};

// Launches projectiles, which then live on their own.
class BaseAffectLong : public BaseAffect {
protected:
    Routine CorAffect() override;

    // Whether any shot waits: without, the whole attack is over as it begins.
    bool Waits() const;
    // The shots one after the other, and the return to the pool: what the routine does when nothing waits.
    void ShootAtOnce();
    // Launches the shot of that key from the attack's place; false where the attack ends there.
    bool Shoot(const std::string& key);
    // Null when the row's template is no projectile.
    BaseBullet* Launch(const TableBulletData& row, Vec2 start, Vec2 target);
    // Does not wait at all when the row has no delay.
    Wait PauseBetweenShots() const;
    void ReturnAfterDuration();
};
