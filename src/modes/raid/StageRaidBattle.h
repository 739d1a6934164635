// The raid's battlefield: one zone of heroes facing one monster of the raid field, wave after wave.
#pragma once

#include "battle/stage/BaseBattleZone.h"
#include "battle/stage/BaseStageBattle.h"

class RaidBattleSkin;

class RaidBattleZone final : public BaseBattleZone {};

class StageRaidBattle final : public BaseStageBattle {
public:
    void OnUnitEnter(UnitCharacter* unit) override;
    eBattleZoneDirectionType GetCreateZoneDirection() override { return eBattleZoneDirectionType::Left; }
    // The wave's monster, scaled for its field; null without a monster row.
    BaseUnit* CreateMonster() override;
    void OnStartBattle() override;
    BaseBattleZone* GetBattleZone() override;
    BaseBattleZone* GetBattleZone(eBattleZoneDirectionType) override { return GetBattleZone(); }
    Node* GetOffsetRobokingZone() override;

    Ref<RaidBattleSkin> BattleSkin;
    Ref<RaidBattleZone> BattleLeftZone;

private:
    void Bind(Binder& bind) override;

    Ref<Node> OffsetLeftRobokingZone;
};
