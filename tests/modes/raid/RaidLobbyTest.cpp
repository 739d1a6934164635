// The raid lobby's dice bonus: its number and the fire that it earns.
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "modes/raid/lobby/UIRaidPopup.h"

namespace {

class RaidLobbyTest : public GameTest {};

TEST_F(RaidLobbyTest, TheDiceBonusLightsASmallFireFromThreeAndABlazeFromFive) {
    Play("start\n console Stage 180\n console Stage 1\n wait 1");
    User().diceNumber = 5;
    RaidLobby::Open();
    Play("wait 1\n expect-text diceTxt 5\n expect-visible UIEffectDiceFire2");

    // Each roll tells the lobby, which lights the fire anew.
    for (const auto& [dice, small, big] : {std::tuple{3, true, false}, {2, false, false}, {6, false, true}}) {
        User().diceNumber = dice;
        EventManager::Instance()->OnEvent(eMessage::OnRaidDice);
        Play("wait 0.2\n expect-text diceTxt " + std::to_string(dice));
        Play(std::string(small ? "expect-visible" : "expect-hidden") + " UIEffectDiceFire1");
        Play(std::string(big ? "expect-visible" : "expect-hidden") + " UIEffectDiceFire2");
    }
}

}  // namespace
