/*
 * Two separate reminders make the habit due, and Follow asks each one again so that a visit for
 * one does not set off the other early.
 */
#include "playtest/bot/screens/Watching.h"

#include "playtest/bot/Popups.h"
#include "playtest/bot/World.h"

namespace {

constexpr std::string_view kBooster = "UIBoosterPopup";
constexpr std::string_view kRewards = "UIAdsRewardPopup";

}  // namespace

bool Watching::IsDue(const Player& player, const Sight&) const {
    return player.WatchesVideos() && (boost.IsDue(player) || reward.IsDue(player));
}

void Watching::Follow(Player& player) {
    if (boost.IsDue(player)) Boost(player);
    if (reward.IsDue(player)) TakeVideoReward(player);
}

void Watching::Boost(Player& player) {
    // Reset comes before the attempt, so a button that cannot be tapped or a video that does not
    // play waits for the next turn instead of leaving the habit due at once.
    boost.Reset(player);
    const Sight button = World::Attend(player)["UIStageStateWorldBooster"]["ButtonBooster"];
    if (!player.Tap(button)) return;
    player.LetSettle();
    if (player.Watch(Popups::Front(player, kBooster)["AdBtn"])) player.Note("booster");
    Popups::Dismiss(player);
}

void Watching::TakeVideoReward(Player& player) {
    reward.Reset(player);
    if (!World::OpenFromMap(player, "ButtonAdsReward")) return;
    if (player.Watch(Popups::Front(player, kRewards)["ButtonReward"])) player.Note("video-reward");
    Popups::Dismiss(player);
}
