// The flying projectiles of monsters. None ends at a touch: they burst where they land, or pass through.
#pragma once

#include <vector>

#include "battle/bullets/BaseBullet.h"

struct Sprite;

// Flies straight to its target and harms nobody.
class BulletMonster final : public BaseBullet {
private:
    void Fly() override;
};

// Hits every hero around the place where its flight ends.
class BulletMonsterShell : public BaseBullet {
public:
    void Arrived() override;

protected:
    void Land();

private:
    void ArriveEffect(Vec2 targetPosition) const;
};

// Starts beside the monster's head, climbs, and then steers for its target. Its art points up.
class BulletMonsterMissile final : public BulletMonsterShell {
private:
    void OnLaunch() override;
    void Fly() override;
    Routine MissileOn();
    void Steer() const;

    bool isMissile = false;
    // Seconds of steering.
    float timer = 0;
};

// Is lobbed. XML: sprites, of which each copy takes one for life.
class BulletMonsterParabola final : public BulletMonsterShell {
private:
    void Bind(Binder& bind) override;
    void Start() override;
    void OnLaunch() override { FaceTarget(); }
    void Fly() override;

    std::vector<const Sprite*> sprites;
};

// Flies the way its top points, through every hero, until its life time is over or it leaves the screen.
class BulletMonsterPierce final : public BaseBullet {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLaunch() override;
    void Fly() override;

    bool wasVisible = false;
};
