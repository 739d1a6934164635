// The screen over the raid: the start banner, the progress bar of the five waves, and the raid's own skill bar.
#pragma once

#include "ui/screens/stage/UIBaseStageStateBattleField.h"

class UIStageRaidBattle;
class UIStageStateRaidSkill;

class UIStageStateRaid final : public UIBaseStageStateBattleField {
public:
    UIStageStateRaid() : UIBaseStageStateBattleField(eGameState::Raid) {}

    UIBaseStageBattle* BaseBattle() const override;
    UIBaseStageStateSkill* BaseSkill() const override;
    void OnEnter() override;

    Ref<UIStageRaidBattle> Battle;
    Ref<UIStageStateRaidSkill> Skill;

private:
    void Bind(Binder& bind) override;
    // After the banner: the arrows of the raid's production booster, and its note.
    static void AnnounceBooster();
};
