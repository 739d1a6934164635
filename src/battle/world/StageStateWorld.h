// The endless world battle with its factory. It moves from wave to wave and from stage to stage, also behind the
// other tabs, and offers the player what is due: a level-up, a review request, a tutorial, a package.
#pragma once

#include "flow/states/BaseStageState.h"

class StageWorldBattle;
class StageWorldFactory;
class UIBasePopup;
struct SkillSlotData;

class StageStateWorld final : public BaseStageStateBattleField {
public:
    StageStateWorld() : BaseStageStateBattleField(eGameState::World) {}

    void OnStart() override;
    void OnEnter() override;
    void OnEnterComplete() override;
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnClear() override;

    BaseStageBattle* BaseBattle() const override;
    BaseStageFactory* BaseFactory() const override;
    void StartBattle() override;
    void EndBattle(BaseUnit* unit) override;

    // Moves on by a wave, or after a boss by a stage.
    void NextStage();

    // The first two tell whether they opened their popup.
    bool CheckLevelUpEffect();
    bool CheckRequestReview();
    void CheckTutorial();
    void CheckHeroPackage();

    Ref<StageWorldBattle> Battle;
    Ref<StageWorldFactory> Factory;

private:
    void Bind(Binder& bind) override;
    void OnStageCleared();
    void OnEventSkillSlotClick(const SkillSlotData* slotData);
    void CallbackClosePopup(UIBasePopup* popup);
    void RunPromptChain();
    void OnLevelUpClosed();
    // On the world tab, with no popup and no tutorial.
    static bool IsPlayerFree();
};
