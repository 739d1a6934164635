/*
 * Sends the player to the shop by a message on the event bus, once the shop is unlocked.
 */
#include "progression/gear/GearShop.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace GearShop {

bool IsOpen() {
    return ContentUnlockManager::Instance()->IsContentUnlockable(eContentUnlock::Shop);
}

bool IsMysteryBoxOnSale() {
    return DataManager::GameData().CurrentGameState == eGameState::Shop;
}

void Enter() {
    if (!IsOpen()) return;
    // Cleared before the message, so that a popup opened in answer to it stays.
    UIPopupManager::Instance()->ClearPopup();
    EventManager::Instance()->OnEvent(eMessage::OnGearShop);
}

}  // namespace GearShop
