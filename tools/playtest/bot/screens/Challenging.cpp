#include "playtest/bot/screens/Challenging.h"

#include "playtest/bot/ModeRun.h"
#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kLobby = "UIBossChallengePopup";
constexpr int kMostRuns = 8;

// A free entry first; else, with a ticket, the last boss that is not locked.
Sight Entry(const Sight& lobby) {
    Sight strongest;
    for (const Sight& boss : lobby.All("UIBossChallengeFrame")) {
        if (boss["GoLock"]) continue;
        if (boss["GoFreeButton"].IsInReach()) return boss["GoFreeButton"];
        if (boss["GoButton"].IsInReach()) strongest = boss["GoButton"];
    }
    return lobby["BossChallengeTicket"]["TextTicket"].Amount() > 0 ? strongest : Sight();
}

}  // namespace

void Challenging::Play(Player& player) {
    player.LetSettle();
    for (int run = 0; run < kMostRuns; ++run) {
        const Sight entry = Entry(Popups::Await(player, kLobby));
        if (!ModeRun::Play(player, entry, kLobby, {"ButtonFrame", "Button"})) break;
        player.Note("boss-challenge");
    }
}
