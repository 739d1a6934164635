#include "playtest/bot/screens/Challenging.h"

#include "playtest/bot/ModeRun.h"
#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kLobby = "UIBossChallengePopup";
constexpr std::string_view kTicketShop = "UIBossChallengeBuyTicketPopup";
constexpr int kMostRuns = 8;

// The last boss that is not locked.
Sight Strongest(const Sight& lobby) {
    Sight strongest;
    for (const Sight& boss : lobby.All("UIBossChallengeFrame")) {
        if (!boss["GoLock"] && boss["GoButton"].IsInReach()) strongest = boss["GoButton"];
    }
    return strongest;
}

// A free entry first; else, with a ticket, the strongest boss.
Sight Entry(const Sight& lobby) {
    for (const Sight& boss : lobby.All("UIBossChallengeFrame")) {
        if (!boss["GoLock"] && boss["GoFreeButton"].IsInReach()) return boss["GoFreeButton"];
    }
    return lobby["BossChallengeTicket"]["TextTicket"].Amount() > 0 ? Strongest(lobby) : Sight();
}

// Without a ticket a boss's entry opens the ticket shop, where a video pays one while the day's videos last.
bool WatchForTicket(Player& player) {
    if (!player.WatchesVideos() || !player.Tap(Strongest(Popups::Front(player, kLobby)))) return false;
    player.LetSettle();
    const bool isPaid = player.Watch(Popups::Front(player, kTicketShop)["ImageAdsButton"]);
    Popups::Dismiss(player, kLobby);
    return isPaid;
}

}  // namespace

void Challenging::Play(Player& player) {
    player.LetSettle();
    for (int run = 0; run < kMostRuns; ++run) {
        const Sight lobby = Popups::Await(player, kLobby);
        if (!Entry(lobby) && !WatchForTicket(player)) break;
        if (!ModeRun::Play(player, Entry(Popups::Await(player, kLobby)), kLobby, {"ButtonFrame", "Button"})) break;
        player.Note("boss-challenge");
    }
}
