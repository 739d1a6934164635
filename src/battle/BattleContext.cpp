#include "battle/BattleContext.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/Engine.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/StageStateColosseum.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/stage/UIBaseStageStateSkill.h"
#include "ui/screens/world/UIStageStateWorld.h"
#include "ui/screens/world/UIStageWorldBattle.h"

namespace {

eGameState CurrentState() {
    return DataManager::GameData().CurrentGameState;
}

bool IsLinePopupOpen() {
    return UIPopupManager::IsValid() && UIPopupManager::Instance()->IsPopup<UIFactoryLinePopup>();
}

// The battle's screen as last found, and the state it was found for: every hit on a monster asks for it, and each
// search ended in a cast down from the state.
struct KeptScreen {
    Ref<BaseGameState> state;
    UIBaseStageStateBattleField* screen = nullptr;
};

UIStageStateWorld* WorldScreen() {
    return GameStateManager::IsValid() ? GameStateManager::Instance()->GetUIStage<UIStageStateWorld>() : nullptr;
}

}  // namespace

namespace BattleContext {

UIBaseStageStateBattleField* Screen() {
    if (!GameStateManager::IsValid()) return nullptr;
    BaseGameState* state = GameStateManager::Instance()->GetBattleUIStageState();
    if (!state) return nullptr;
    // A state destroyed leaves the handle empty, so one made later in its place is looked at anew.
    auto& kept = Engine::Current().Service<KeptScreen>();
    if (kept.state.Get() != state) {
        kept.state = state;
        kept.screen = dynamic_cast<UIBaseStageStateBattleField*>(state);
    }
    return kept.screen;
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
    const UIStageStateWorld* screen = WorldScreen();
    return screen ? screen->Battle->OffsetGold.Get() : nullptr;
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

void PayGold(const Infinite& gold) {
    GameData_User_Extensions::AddGold(DataManager::UserData(), gold, eAddGoldType::None);
    ShowGoldGained();
}

}  // namespace BattleContext
