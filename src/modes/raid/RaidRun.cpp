/*
 * Starts a raid by taking a ticket and restarting the game behind the shared mode fade.
 */
#include "modes/raid/RaidRun.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/GameManager.h"
#include "modes/ModeFade.h"
#include "modes/raid/tickets/UIRaidTicket.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace RaidRun {

bool Start(int level) {
    if (!RaidTickets::HasTicketOrOfferSome()) return false;
    GameData_User_Extensions::SubRaidTicket(DataManager::UserData(), 1);
    // The level is captured by value because the callback can run after Start has returned. It is
    // stored before the restart, so the raid's data setup can already read it.
    Fade([level] {
        UIPopupManager::Instance()->ClearPopup();
        DataManager::GameData().CurrentRaidLevel = level;
        GameManager::Instance()->OnRestartGame(eGameState::Raid, [] { DataManager::GameData().InitializeData_Raid(); });
    });
    return true;
}

void Fade(std::function<void()> onCovered, std::function<void()> onUncovering) {
    ModeFade::Play(std::move(onCovered), std::move(onUncovering));
}

}  // namespace RaidRun
