// The screen over a boss challenge. It opens the run with the boss's banners, and only then starts the boss's clock.
#pragma once

#include "ui/screens/stage/UIBaseStageStateBattleField.h"

class UIStageBossChallengeBattle;
class UIStageStageBossChallengeSkill;

class UIStageStateBossChallenge final : public UIBaseStageStateBattleField {
public:
    UIStageStateBossChallenge() : UIBaseStageStateBattleField(eGameState::BossChallenge) {}

    void OnEnter() override;
    UIBaseStageBattle* BaseBattle() const override;
    UIBaseStageStateSkill* BaseSkill() const override;

    // After a hit has been counted towards the chests.
    void OnDamage(const Infinite& damage);

    Ref<UIStageBossChallengeBattle> Battle;
    Ref<UIStageStageBossChallengeSkill> Skill;

private:
    void Bind(Binder& bind) override;
    void ShowStartBanner();
    static void StartClock();
};
