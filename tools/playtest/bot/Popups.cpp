#include "playtest/bot/Popups.h"

#include <fmt/format.h>

#include "playtest/Arguments.h"

namespace {

// Best first. None of them spends anything or starts a video.
constexpr std::string_view kWaysOn[] = {"ButtonOk",   "GoButtonOk",  "ButtonTake", "ButtonEnd", "ButtonSkip",
                                        "skipButton", "ButtonClose", "ButtonNext", "ButtonExit"};
// For a player who watches videos, these come first: each doubles or adds to what the popup gives.
constexpr std::string_view kWaysToWatch[] = {"ButtonAds", "GoButtonAds", "ButtonRewardAds", "ButtonVideoBonus",
                                             "AdBtn"};
// Only where there is no other way on: the merge lesson's forge can only be used, not closed.
constexpr std::string_view kWaysThrough[] = {"ButtonNormal"};
constexpr std::string_view kWaysToDecline[] = {"ButtonNo", "ButtonClose"};
constexpr std::string_view kWaysToAgree[] = {"ButtonYes", "ButtonPurchase", "ButtonOk"};
// After so long the back key is tried; after twice as long the popup is a trap.
constexpr double kPatienceSeconds = 30;
constexpr double kLongestReturn = 6;
constexpr double kGlance = 0.5;
// The away popup's video button pays the night's gold twice over, as its label says.
constexpr Figure kAwayVideoFactor = 2;

bool IsQuestion(const Sight& popup) {
    return popup.Name().starts_with("UIAlert");
}

bool TapAnyOf(Player& player, const Sight& popup, std::span<const std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return player.Tap(popup[name]); });
}

// The away popup's gold is noted as it was paid: twice what the popup shows once its video has played.
void Answer(Player& player, const Sight& popup) {
    const bool isAway = popup["GoButtonOk"].IsInReach();
    const Figure awayGold = popup["UIITGold"]["Label"].Amount();
    if (isAway) player.Note("away-gold", awayGold);
    if (std::ranges::any_of(kWaysToWatch, [&](std::string_view name) { return player.Watch(popup[name]); })) {
        if (isAway) player.Note("away-gold", kAwayVideoFactor * awayGold);
        return;
    }
    if (IsQuestion(popup) && TapAnyOf(player, popup, kWaysToDecline)) return;
    if (!popup["ButtonClose"].IsInReach() && TapAnyOf(player, popup, kWaysThrough)) return;
    if (TapAnyOf(player, popup, kWaysOn)) return;
    // A reveal has no button of its own: it takes a tap anywhere.
    if (player.Tap(popup["touchHint"])) return;
    player.LetSettle();
}

}  // namespace

Sight Popups::Top(const Sight& screen) {
    return screen["UIPopupManager"].LastChild();
}

void Popups::Dismiss(Player& player, std::string_view downTo) {
    std::string seen;
    double seenSince = 0;
    while (const Sight popup = Top(player.Look())) {
        if (popup.Name() == downTo) return;
        // A tutorial over the popup leads the way out itself; the patience starts again after it.
        if (player.FollowLesson() != Lesson::eStep::None) {
            seen.clear();
            continue;
        }
        if (popup.Name() != seen) {
            seen = popup.Name();
            seenSince = player.Now();
            player.LetSettle();
        } else if (player.Now() < seenSince + kPatienceSeconds) {
            Answer(player, popup);
        } else if (player.Now() < seenSince + 2 * kPatienceSeconds) {
            player.PressBack();
        } else {
            throw PlayFailure(fmt::format("the bot finds no way out of {}", seen));
        }
    }
}

Sight Popups::Front(Player& player, std::string_view name) {
    Dismiss(player, name);
    return player.Look()[name];
}

Sight Popups::Await(Player& player, std::string_view name) {
    for (double waited = 0; waited < kLongestReturn; waited += kGlance) {
        if (const Sight popup = Front(player, name); popup["ButtonClose"].IsInReach()) return popup;
        player.Wait(kGlance);
    }
    return {};
}

void Popups::Confirm(Player& player) {
    player.LetSettle();
    if (const Sight popup = Top(player.Look()); IsQuestion(popup)) TapAnyOf(player, popup, kWaysToAgree);
}
