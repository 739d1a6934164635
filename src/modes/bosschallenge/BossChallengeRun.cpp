#include "modes/bosschallenge/BossChallengeRun.h"

#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "flow/GameManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/ModeFade.h"
#include "modes/bosschallenge/lobby/UIBossChallengePopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace BossChallengeRun {

void Start(std::string key) {
    ModeFade::Play([key = std::move(key)] {
        GameData& game = DataManager::GameData();
        game.CurrentBossChallengeData = game.GetBossChallengeData(key);
        if (!game.CurrentBossChallengeData) return;
        Increase(game.CurrentBossChallengeData->enterCount);
        DataManager::SaveData(0);
        UIPopupManager::Instance()->ClearPopup();
        GameManager::Instance()->OnRestartGame(eGameState::BossChallenge,
                                               [] { DataManager::GameData().OnEnter_BossChallenge(); });
    });
}

void Exit() {
    UIPopupManager::Instance()->ClearPopup();
    ModeFade::Play(
        [] {
            GameManager::Instance()->OnRestartGame(eGameState::World);
            // While the screen is still white, and before the world's own prompts (a level-up, an unlock) open:
            // opened later, the lobby would close them unseen.
            BossChallengeLobby::Open();
        },
        [] { GameStateManager::Instance()->OnChangeState(eGameState::WorldMap); });
}

}  // namespace BossChallengeRun
