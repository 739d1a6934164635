/*
 * Moves the player between the colosseum's places by way of one shared fade, so each change takes
 * the same times. Leave does all its work in the covered callback, where the swap of places cannot
 * be seen.
 */
#include "modes/colosseum/ColosseumRun.h"

#include "flow/GameManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/lobby/UIColosseumPopup.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kCoveredSeconds = 0.6f;

}  // namespace

namespace ColosseumRun {

void OpenLobby() {
    UIPopupManager::Instance()->SetPopup<UIColosseumPopup>()->OnBuild();
}

void Fade(std::function<void()> onCovered) {
    UIManager::Instance()
        ->ShowFade(kFadeInSeconds, kFadeOutSeconds, kCoveredSeconds, 0, 0, 0)
        ->OnWaitCallback(std::move(onCovered));
}

void Leave() {
    Fade([] {
        UIPopupManager::Instance()->ClearPopup();
        GameManager::Instance()->OnRestartGame(eGameState::World);
        GameStateManager::Instance()->OnChangeState(eGameState::WorldMap);
        // Comes last: opened any earlier, the lobby would be cleared with the other popups.
        OpenLobby();
    });
}

}  // namespace ColosseumRun
