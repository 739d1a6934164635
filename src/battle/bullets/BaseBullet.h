// A pooled projectile. It carries its launcher's attack and moves by a rule of its own, tuned by its table row.
// XML: an optional Image called SpriteRenderer, and an optional Collider on the projectile's own node.
#pragma once

#include "data/state/ability/AffectData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

class BaseAffect;
class BaseUnit;
class Image;
struct TableBulletData;

class BaseBullet : public Component, public ITriggerHandler {
public:
    // The affect must have a shooter. Both points are in the world.
    void OnEnter(const BaseAffect& affect, const ::TableBulletData& row, Vec2 startPosition, Vec2 targetPosition);
    // The end of its flight.
    virtual void Arrived() { OnClear(); }
    // Returns to the pool.
    void OnClear();
    void OnTriggerEnter(Collider&) override {}

    ::AffectData AffectData;
    const ::TableAffectData* TableAffectData = nullptr;
    const ::TableBulletData* TableBulletData = nullptr;
    Ref<BaseUnit> Shooter;
    Vec2 StartPosition{};
    Vec2 TargetPosition{};

protected:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    // Each kind's own set-up, after the common one.
    virtual void OnLaunch() {}
    // One frame of its flight.
    virtual void Fly() {}

    // Turns the projectile only if its row says so.
    void Face(float degrees) const;
    void FaceTarget() const { Face(AngleOf(TargetPosition - GetNode()->Position())); }
    // This frame's way at the row's speed.
    float Stride() const;
    void Advance(Vec2 direction) const;
    void MoveTowardsTarget() const;
    // The point reached by going `distance` further along x, on an arc that peaks `height` above the straight line.
    Vec2 NextArcPoint(float distance, float height);
    void Spin() const;
    bool IsNearTarget(float distance) const { return Distance(GetNode()->Position(), TargetPosition) <= distance; }
    // Arrives when the row's life time is over.
    Routine lifeTime();

    Ref<Image> SpriteRenderer;
    Ref<Collider> Collider2D;
    Vec2 Direction{};

private:
    // One that was never launched stands still.
    void Update() final {
        if (TableBulletData) Fly();
    }

    // How much of an arc lies behind it.
    float arcShare = 0;
};
