// The world's battlefield: two zones of heroes around one monster, in front of the backdrop of the current stage.
#pragma once

#include "battle/stage/BaseStageBattle.h"

class BattleFairyAtkBoosterEffect;
class UnitMonster;
class WorldBattleSkin;
class WorldBattleZone;
enum class eMonsterType;

class StageWorldBattle final : public BaseStageBattle {
public:
    void OnClear() override;
    void OnLeave() override;

    void OnUnitEnter(UnitCharacter* unit) override;
    // The side with fewer heroes.
    eBattleZoneDirectionType GetCreateZoneDirection() override;
    BaseUnit* CreateMonster() override;
    // A random one of that kind from the current world; null when the world has none.
    UnitMonster* CreateMonster(eMonsterType type);
    void OnStartBattle() override;
    BaseBattleZone* GetBattleZone() override;
    BaseBattleZone* GetBattleZone(eBattleZoneDirectionType direction) override;
    Node* GetOffsetRobokingZone() override;
    void OnFairyAtkBoosterEffect();

    Ref<WorldBattleSkin> BattleSkin;
    Ref<WorldBattleZone> BattleLeftZone;
    Ref<WorldBattleZone> BattleRightZone;
    Ref<BattleFairyAtkBoosterEffect> BattleBoosterEffect;

private:
    void Bind(Binder& bind) override;
    void ShowBanner(const UnitMonster& boss);

    Ref<Node> OffsetLeftRobokingZone;
    Ref<Node> OffsetRightRobokingZone;
    // That of the last boss; taken away when the world is left.
    Ref<Node> banner;
};
