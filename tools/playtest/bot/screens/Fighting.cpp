/*
 * Plays the battle in short bursts: each round looks at the screen, updates the score, and then
 * makes one move. Calling the boss back comes first, then a skill, then a plain tap on the
 * battlefield. The burst ends early once the battle is out of view or the battlefield takes no
 * tap.
 */
#include "playtest/bot/screens/Fighting.h"

#include "playtest/bot/World.h"

namespace {

constexpr int kTapsInARow = 12;

bool Cast(Player& player, const Sight& screen) {
    for (const std::string_view name : {"Slot1", "Slot2", "Slot3"}) {
        const Sight slot = screen["UIStageStateWorld"][name];
        if (!slot["SkillCard"] || slot["GoCoolTime"] || slot["GoNotAvailable"]) continue;
        if (slot["TextManaCost"].Amount() > screen["TextMp"].Amount() || !player.Tap(slot["GoButton"])) continue;
        player.Note("cast");
        return true;
    }
    return false;
}

}  // namespace

void Fighting::Follow(Player& player) {
    for (int tap = 0; tap < kTapsInARow; ++tap) {
        const Sight screen = World::Attend(player);
        if (!World::ShowsBattle(screen)) return;
        // Must come before the retry check: a loss first seen on this screen restarts that wait
        // here, or the boss could be called back at once.
        KeepScore(player, screen);
        if (retry.IsDue(player) && player.Tap(screen["GoBoss"])) continue;
        if (casting.IsDue(player) && Cast(player, screen)) continue;
        if (!player.Tap(screen["Battlefield"])) return player.LetSettle();
    }
}

void Fighting::KeepScore(Player& player, const Sight& screen) {
    // The exchange stores the new value and hands back the old, so each change is noted once.
    if (const Figure shown = screen["TextUserLevel"].Amount(); std::exchange(playerLevel, shown) != shown) {
        player.Note("player-level", playerLevel);
    }
    if (const Figure shown = World::ShownStage(screen); std::exchange(stage, shown) != shown)
        player.Note("stage", stage);

    // A goal met makes way for the next one in the banner.
    if (const std::string shown = screen["UIGuide"]["TextGuide"].Words(); std::exchange(goal, shown) != shown) {
        if (!shown.empty()) player.Note("goal");
    }

    const bool isLost = static_cast<bool>(screen["GoBoss"]);
    if (isLost && !wasLost) {
        player.Note("boss-lost", stage);
        retry.Reset(player);
    }
    wasLost = isLost;
    if (!screen["GoStop"]) casting.Reset(player);
}
