// How the bot gets rid of popups: it takes what is free, and declines videos and whatever it did not ask for.
#pragma once

#include "playtest/bot/Player.h"

namespace Popups {

// The popup in front, if one is open.
Sight Top(const Sight& screen);
// Closes them all, or those in front of the one named. Fails when one cannot be left.
void Dismiss(Player& player, std::string_view downTo = {});
// Says yes to the question that the bot's own last tap has raised, if it raised one.
void Confirm(Player& player);

}  // namespace Popups
