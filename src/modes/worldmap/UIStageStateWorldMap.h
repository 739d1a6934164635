// The world map: the hub of the modes, with a button for each, and the start of the modes that the lobbies ask for.
#pragma once

#include "ui/screens/stage/UIBaseStageState.h"

class UIWorldMapButton;

class UIStageStateWorldMap final : public UIBaseStageState {
public:
    UIStageStateWorldMap() : UIBaseStageState(eGameState::WorldMap) {}

    void OnStart() override;
    void OnEnter() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    // Captions follow the language: written at start and again at every visit.
    void WriteCaptions();

    void OnAdsRewardClick();
    void OnAdventureMapClick();
    void OnJewelMineClick();
    void OnSkillClick();
    void OnRaidClick();
    void OnBattleClick();
    void OnBossChallengeClick();

    Ref<UIWorldMapButton> ButtonAdsReward, ButtonAdventureMap, ButtonJewelMine, ButtonSkill, ButtonRaid, ButtonBattle,
        ButtonBossChallenge;
};
