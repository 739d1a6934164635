// The screen over the world's battlefield. It routes the world's messages to its battle display, skill bar and gear
// token.
#pragma once

#include "ui/screens/stage/UIBaseStageStateBattleField.h"

class UIStageStateWorldBooster;
class UIStageStateWorldSkill;
class UIStageStateWorldToken;
class UIStageWorldBattle;

class UIStageStateWorld final : public UIBaseStageStateBattleField {
public:
    UIStageStateWorld();

    UIBaseStageBattle* BaseBattle() const override;
    UIBaseStageStateSkill* BaseSkill() const override;

    void OnStart() override;
    void OnEnter() override;
    void OnEvent(EventMessage& message) override;

    Ref<UIStageWorldBattle> Battle;
    Ref<UIStageStateWorldSkill> Skill;
    Ref<UIStageStateWorldToken> Token;
    Ref<UIStageStateWorldBooster> Booster;

private:
    void Bind(Binder& bind) override;
};
