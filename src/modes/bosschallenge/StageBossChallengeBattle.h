// The battlefield of a boss challenge: two zones of heroes around the one boss, in front of its world's backdrop.
#pragma once

#include "battle/stage/BaseBattleZone.h"
#include "battle/stage/BaseStageBattle.h"

class BossChallengeBattleSkin;

class BossChallengeBattleZone final : public BaseBattleZone {};

class StageBossChallengeBattle final : public BaseStageBattle {
public:
    void OnUnitEnter(UnitCharacter* unit) override;
    // The side with fewer heroes; either at even odds on a tie.
    eBattleZoneDirectionType GetCreateZoneDirection() override;
    // The current challenge's boss; null without one.
    BaseUnit* CreateMonster() override;
    void OnStartBattle() override;
    BaseBattleZone* GetBattleZone() override;
    BaseBattleZone* GetBattleZone(eBattleZoneDirectionType direction) override;
    Node* GetOffsetRobokingZone() override;

    Ref<BossChallengeBattleSkin> BattleSkin;
    Ref<BossChallengeBattleZone> BattleLeftZone;
    Ref<BossChallengeBattleZone> BattleRightZone;

private:
    void Bind(Binder& bind) override;

    Ref<Node> OffsetLeftRobokingZone;
    Ref<Node> OffsetRightRobokingZone;
};
