// A monster's launchers. Each fires the first projectile of its row, from the monster's head, and stops when the
// monster is gone.
#pragma once

#include "battle/affects/BaseAffect.h"
#include "battle/affects/MonsterAreas.h"

class BaseAffectMonsterLauncher : public BaseAffectLong {
public:
    void OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                  const Method::FunctionVoid& func) override;

protected:
    // Starts with a live monster.
    virtual Routine CorLaunch(const TableBulletData* row) = 0;

private:
    Routine CorAffect() final;
};

// Fires at the places it aims at, one after the other.
class AffectMonsterLong final : public BaseAffectMonsterLauncher {
private:
    void Bind(Binder& bind) override { areas.Bind(bind); }
    Routine CorLaunch(const TableBulletData* row) override;
    MonsterAreaList Targets(const UnitMonster& monster) const;
    void Order(MonsterAreaList& targets) const;

    MonsterAreas areas;
};

// Fires a fan, from left to right.
class AffectMonsterPeacock final : public BaseAffectMonsterLauncher {
private:
    Routine CorLaunch(const TableBulletData* row) override;
};

// Fires into up to three lanes at once. XML: the children of topColliders, middleColliders and bottomColliders.
class AffectMonsterWave final : public BaseAffectMonsterLauncher {
private:
    void Bind(Binder& bind) override;
    Routine CorLaunch(const TableBulletData* row) override;

    std::vector<Ref<Node>> topColliders;
    std::vector<Ref<Node>> middleColliders;
    std::vector<Ref<Node>> bottomColliders;
};
