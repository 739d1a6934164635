// The places on the battlefield that a monster's attack can reach, as its template lays them out.
#pragma once

#include <vector>

#include "battle/affects/BaseAffect.h"
#include "battle/affects/Collider2DEvent.h"
#include "data/enums/BattleEnums.h"
#include "engine/physics/Collider.h"

class BaseUnit;
class UnitMonster;

class AffectCollider2DEvent : public Collider2DEvent<BaseAffect> {};

// One place. A collider on its node, if there is one, reports to the affect above it.
// XML: mask, the bits of eMonsterAttackType that lead here.
class AffectMonsterCollider2DEvent final : public AffectCollider2DEvent {
public:
    bool Matches(auto attackType) const {
        return HasAnyFlag(monsterAttackMask, static_cast<eMonsterAttackType>(attackType));
    }
    // By the monster's current attack: its type, narrowed by its action's `attackAndType`.
    bool IsAimedAtBy(const UnitMonster& monster) const;

    void SetColliderEnable(bool isEnable) const;

    eMonsterAttackType monsterAttackMask = eMonsterAttackType::None;
    Ref<::Collider> Collider;

private:
    void Bind(Binder& bind) override;
};

using MonsterAreaList = std::vector<Ref<AffectMonsterCollider2DEvent>>;

// XML: the children of the nodes worldColliders and raidColliders.
struct MonsterAreas final {
    void Bind(Binder& bind);
    // Takes the list of the battlefield in play.
    void Choose();
    void SwitchAllOff() const;

    MonsterAreaList currentColliders;
    MonsterAreaList worldColliders;
    MonsterAreaList raidColliders;
};

// The shooter, as long as it is a monster with a record; otherwise null.
UnitMonster* LiveMonster(BaseUnit* shooter);
