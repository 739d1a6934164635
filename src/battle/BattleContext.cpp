#include "battle/BattleContext.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/StageStateColosseum.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"
#include "ui/screens/stage/UIBaseStageStateSkill.h"

namespace {

eGameState CurrentState() {
    return DataManager::GameData().CurrentGameState;
}

bool IsLinePopupOpen() {
    return false;  // TODO(battle): the line popup.
}

UIBaseStageStateBattleField* WorldScreen() {
    return GameStateManager::IsValid() ? GameStateManager::Instance()->GetUIStage<UIBaseStageStateBattleField>()
                                       : nullptr;
}

}  // namespace

namespace BattleContext {

UIBaseStageStateBattleField* Screen() {
    if (!GameStateManager::IsValid()) return nullptr;
    return GameStateManager::Instance()->GetBattleUIStage<UIBaseStageStateBattleField>();
}

bool IsColosseum() {
    return GameStateManager::IsValid() &&
           dynamic_cast<StageStateColosseum*>(GameStateManager::Instance()->CurrentStageState());
}

bool IsWorldAudible() {
    return CurrentState() == eGameState::World && !IsLinePopupOpen();
}

bool IsBattleAudible() {
    return StageDataExtensions::IsBattleState(DataManager::StageData(), CurrentState()) && !IsLinePopupOpen();
}

Node* GoldCounter() {
    const UIBaseStageStateBattleField* screen = WorldScreen();
    return screen ? screen->GetNode()->Find("OffsetGold") : nullptr;
}

Node* ManaCounter() {
    UIBaseStageStateBattleField* screen = Screen();
    if (!screen) screen = WorldScreen();
    return screen ? screen->BaseSkill()->OffsetMana.Get() : nullptr;
}

void ShowGoldGained() {
    if (CurrentState() != eGameState::World) return;
    EventManager::Instance()->OnEventBattle(eMessage::OnRenewalWorldGold);
    EventManager::Instance()->OnEventBattle(eMessage::OnRenewalWorldGoldEffect);
}

}  // namespace BattleContext
