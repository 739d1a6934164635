/*
 * Works through the adventure map claiming marked milestones, at most twelve a visit over up to
 * five views, and swipes on when a view yields no further claim.
 */
#include "playtest/bot/screens/Adventuring.h"

#include "playtest/bot/Popups.h"
#include "playtest/bot/World.h"

namespace {

constexpr std::string_view kPopup = "UIAdventurePopup";
constexpr int kMostClaims = 12;
// The map opens at the stage reached; the older milestones lie below it.
constexpr int kMostSwipes = 4;

// The first milestone in view that shows its mark.
Sight Claimable(const Sight& map) {
    for (const Sight& item : map.All("UIAdventureItem")) {
        if (item["GoNotice"].IsInReach() && item["GoFrame"].IsInReach()) return item["GoFrame"];
    }
    return {};
}

bool ClaimOne(Player& player) {
    if (!player.Tap(Claimable(Popups::Front(player, kPopup)))) return false;
    player.LetSettle();
    const Sight info = Popups::Top(player.Look());
    // If the tap opened nothing, the map itself is still on top, and a button in it must not be
    // taken for a milestone's reward.
    const bool isClaimed = info.Name() != kPopup && player.Tap(info["ButtonReward"]);
    if (isClaimed) player.Note("adventure-claim");
    player.LetSettle();
    Popups::Dismiss(player, kPopup);
    return isClaimed;
}

}  // namespace

void Adventuring::Play(Player& player) {
    player.LetSettle();
    int claims = 0;
    for (int swipe = 0; swipe <= kMostSwipes && claims < kMostClaims; ++swipe) {
        while (claims < kMostClaims && ClaimOne(player)) ++claims;
        // Without the map popup a swipe would land on whatever screen is there instead.
        if (!Popups::Front(player, kPopup)) return;
        World::ScrollDown(player);
        player.LetSettle();
    }
}
