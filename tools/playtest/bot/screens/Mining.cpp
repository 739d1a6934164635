/*
 * Reads the count dug and, if it is above zero, tries the video reward first and falls back on the
 * plain one.
 */
#include "playtest/bot/screens/Mining.h"

#include "playtest/bot/Popups.h"

namespace {

constexpr std::string_view kPopup = "UIJewelMinePopup";

}  // namespace

void Mining::Play(Player& player) {
    const Sight mine = Popups::Front(player, kPopup);
    const Figure dug = mine["TextCount"].Amount();
    if (dug <= 0) return;
    if (player.Watch(mine["ButtonRewardAds"]) || player.Tap(mine["ButtonReward"])) player.Note("mine", dug);
    player.LetSettle();
}
