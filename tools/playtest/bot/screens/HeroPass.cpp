/*
 * Opens the pass from the lobby, takes the free rewards in reach, scrolls up for more, and
 * dismisses back to the lobby. The popup is searched afresh for each claim.
 */
#include "playtest/bot/screens/HeroPass.h"

#include "playtest/bot/Popups.h"
#include "playtest/bot/World.h"

namespace {

constexpr std::string_view kPopup = "UIHeroPassPopup";
constexpr int kMostClaims = 10;
// The list opens at the level reached; rewards left behind lie above it.
constexpr int kMostSwipes = 3;

Sight Claimable(const Sight& pass) {
    for (const Sight& reward : pass.All("FreeFrame")) {
        if (reward["GoGet"].IsInReach()) return reward;
    }
    return {};
}

}  // namespace

void HeroPass::ClaimFree(Player& player, std::string_view lobby) {
    if (!player.Tap(Popups::Front(player, lobby)["PassButton"])) return;
    player.LetSettle();
    int claims = 0;
    // Three swipes give up to four views: the opening one and one after each swipe. The claim
    // count runs across all of them.
    for (int swipe = 0; swipe <= kMostSwipes && claims < kMostClaims; ++swipe) {
        while (claims < kMostClaims && player.Tap(Claimable(Popups::Front(player, kPopup)))) {
            player.Note("pass-claim");
            ++claims;
            player.LetSettle();
        }
        if (!Popups::Front(player, kPopup)) break;
        World::ScrollUp(player);
    }
    Popups::Dismiss(player, lobby);
}
