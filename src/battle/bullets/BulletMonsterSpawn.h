// Hazards that a monster conjures on the spot it aims at. They hit in timed windows until their life time is over.
#pragma once

#include "battle/bullets/BaseBullet.h"

class Skeleton;

class BulletMonsterSpawn : public BaseBullet {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    void Bind(Binder& bind) override;
    void OnLaunch() override;

private:
    Routine Attack();
    Routine SwitchOffFor(float seconds);
};

// Plays one clip of its Skeleton, stretched over its life time. XML: keyAttack, the clip ("attack").
class BulletSkeletonSpawn final : public BulletMonsterSpawn {
public:
    void Arrived() override { Run(Vanish()); }

private:
    void Bind(Binder& bind) override;
    void OnLaunch() override;
    void VaryFlamePillar() const;
    Routine Vanish();

    std::string keyAttack = "attack";
    Ref<Skeleton> skeletonAnimation;
};
