// The stage screen of a battle: it passes its life and the monster's values on to a battle display and a skill bar.
#pragma once

#include "ui/screens/stage/UIBaseStageState.h"

class UIBaseStageBattle;
class UIBaseStageStateSkill;
struct AbilityData;

class UIBaseStageStateBattleField : public UIBaseStageState {
public:
    using UIBaseStageState::UIBaseStageState;

    virtual UIBaseStageBattle* BaseBattle() const = 0;
    virtual UIBaseStageStateSkill* BaseSkill() const = 0;

    // Also makes the screen as wide as the device's.
    void OnStart() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnClear() override;

    void OnMonsterHP(const AbilityData& ability);
    void OnMonsterDamageText(const Infinite& damage, std::string_view elementalKey, bool isCritical);
    void OnBossCoolTime(float curTime, float maxTime);
};
