#include "modes/raid/RaidRun.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/GameManager.h"
#include "modes/raid/tickets/UIRaidTicket.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kCoveredSeconds = 0.6f;

}  // namespace

namespace RaidRun {

bool Start(int level) {
    if (!RaidTickets::HasTicketOrOfferSome()) return false;
    GameData_User_Extensions::SubRaidTicket(DataManager::UserData(), 1);
    Fade([level] {
        UIPopupManager::Instance()->ClearPopup();
        DataManager::GameData().CurrentRaidLevel = level;
        GameManager::Instance()->OnRestartGame(eGameState::Raid, [] { DataManager::GameData().InitializeData_Raid(); });
    });
    return true;
}

void Fade(std::function<void()> onCovered, std::function<void()> onUncovering) {
    UIFade* fade = UIManager::Instance()->ShowFade(kFadeInSeconds, kFadeOutSeconds, kCoveredSeconds, 1, 1, 1);
    fade->OnFadeInCallback(std::move(onCovered));
    if (onUncovering) fade->OnWaitCallback(std::move(onUncovering));
}

}  // namespace RaidRun
