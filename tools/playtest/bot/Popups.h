// How the bot gets rid of popups: it takes what is free, and declines videos and whatever it did not ask for.
#pragma once

#include "playtest/bot/Player.h"

namespace Popups {

// The popup in front, if one is open.
Sight Top(const Sight& screen);
// Closes them all, or those in front of the one named. Fails when one cannot be left.
void Dismiss(Player& player, std::string_view downTo = {});
// Closes those in front of the popup named, and looks at it; empty when it is not open.
Sight Front(Player& player, std::string_view name);
// Waits a little for the popup named to come back, as a lobby does after its run's fade, and looks at it once it
// takes taps; empty when it does not come.
Sight Await(Player& player, std::string_view name);
// Says yes to the question that the bot's own last tap has raised, if it raised one.
void Confirm(Player& player);

}  // namespace Popups
