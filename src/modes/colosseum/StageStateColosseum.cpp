/*
 * Hides the main tabs while the colosseum is the current place and shows them again on leaving, so
 * the two calls must stay paired. Clearing handles the time away first, then the battle's pooled
 * objects.
 */
#include "modes/colosseum/StageStateColosseum.h"

#include "core/pools/SpawnManager.h"
#include "engine/scene/Binder.h"
#include "flow/offline/OfflineManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(StageStateColosseum);

void StageStateColosseum::OnEnter() {
    BaseStageState::OnEnter();
    // A match fills the screen: nothing may be left to tap away from it.
    UIManager::Instance()->State->OnHideTab();
}

void StageStateColosseum::OnLeave() {
    BaseStageState::OnLeave();
    UIManager::Instance()->State->OnShowTab();
}

void StageStateColosseum::OnClear() {
    OfflineManager::Instance()->OnOfflineProcess();
    SpawnManager::DespawnBattlePool();
}

void StageStateColosseum::Bind(Binder& bind) {
    BaseStageState::Bind(bind);
    bind.Field("BattleField", BattleField);
}
