/*
 * Announces the start of a battle as a message to whoever listens.
 */
#include "flow/states/StageManager.h"

#include "core/bus/EventManager.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(StageManager);

void StageManager::OnStartBattle() {
    EventManager::Instance()->OnEvent(eMessage::OnStartBattle);
}
