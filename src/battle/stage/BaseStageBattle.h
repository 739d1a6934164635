// The battle half of a stage: it takes the heroes that leave the factory, makes the monster and owns the zones.
#pragma once

#include "battle/stage/eBattleZoneDirectionType.h"
#include "engine/scene/Component.h"

class BaseBattleZone;
class BaseUnit;
class UnitCharacter;

class BaseStageBattle : public Component {
public:
    virtual void OnStart() {}
    virtual void OnEnter() {}
    virtual void OnRenewal() {}
    virtual void OnClear() {}
    virtual void OnLeave() {}

    virtual void OnUnitEnter(UnitCharacter* unit) = 0;
    // The side that receives the next hero.
    virtual eBattleZoneDirectionType GetCreateZoneDirection() = 0;
    virtual BaseUnit* CreateMonster() = 0;
    virtual void OnStartBattle() = 0;
    // Any zone; or that of one side.
    virtual BaseBattleZone* GetBattleZone() = 0;
    virtual BaseBattleZone* GetBattleZone(eBattleZoneDirectionType direction) = 0;
    virtual Node* GetOffsetRobokingZone() = 0;

    // The parent of attacks and their effects.
    Ref<Node> OffsetField;
    // Where the monster stands.
    Ref<Node> OffsetCenter;
    // Where skills come down.
    Ref<Node> OffsetMiddle;

protected:
    void Bind(Binder& bind) override;
};
