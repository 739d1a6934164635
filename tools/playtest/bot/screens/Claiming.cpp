/*
 * Opens the quest popup, claims what is in view on the daily tab and then on the achievement tab,
 * and scrolls the latter for more. The popup is looked at afresh before each claim, so a tap never
 * relies on the view from before the last one.
 */
#include "playtest/bot/screens/Claiming.h"

#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kPopup = "UIQuestPopup";
constexpr int kMostClaims = 20;
constexpr int kListSwipes = 2;
constexpr float kListBottom = 0.2f;
constexpr float kListTop = 0.7f;

Sight Quests(Player& player) {
    return Popups::Front(player, kPopup);
}

bool ClaimOne(Player& player) {
    const Sight quests = Quests(player);
    std::vector<Sight> buttons = quests.All("ButtonClaim");
    for (const std::string_view day : {"ButtonWeek3", "ButtonWeek7"}) {
        if (quests[day]["GoNotice"]) buttons.push_back(quests[day]);
    }
    // Stops at the first tap that lands; false means that no button took one, which ends the
    // caller's loop.
    return std::ranges::any_of(buttons, [&](const Sight& button) { return player.Tap(button); });
}

void ClaimAllInView(Player& player) {
    for (int claim = 0; claim < kMostClaims && ClaimOne(player); ++claim) player.Note("claim");
}

}  // namespace

bool Claiming::IsDue(const Player& player, const Sight& screen) const {
    return visit.IsDue(player) && screen["ButtonQuest"]["GoNotice"];
}

void Claiming::Follow(Player& player) {
    visit.Reset(player);
    player.Tap(player.Look()["ButtonQuest"]);
    player.LetSettle();
    for (const std::string_view tab : {"TabDaily", "TabAchievement"}) {
        player.Tap(Quests(player)[tab]);
        ClaimAllInView(player);
    }
    // The achievement tab was opened last, so its list is the one scrolled.
    for (int swipe = 0; swipe < kListSwipes && Quests(player)["TabAchievement"]["GoNotice"]; ++swipe) {
        player.Swipe(kListBottom, kListTop);
        ClaimAllInView(player);
    }
}
