// How the bot finds its way about the world screen and its tabs.
#pragma once

#include "playtest/bot/Player.h"

namespace World {

// Deals with what will not wait, popups and the fairy, and then looks at the screen.
Sight Attend(Player& player);
bool ShowsBattle(const Sight& screen);
// Leaves any other screen and scrolls to the top. Fails when there is no way back.
void ReturnToBattle(Player& player);
// By about two lines.
void ScrollDown(Player& player);
void ScrollUp(Player& player);

bool IsTabOpen(const Sight& tab);
// The world map's tab, once it is open; empty when it is not.
Sight OpenMap(Player& player);
// Taps a place on the world map, once the map and the place are open; false when either is not.
bool OpenFromMap(Player& player, std::string_view place);
// Whether the world map shows that place open.
bool IsPlaceOpen(const Sight& map, std::string_view place);
// As the top bar shows them.
Figure Jewels(const Sight& screen);
// The stage being fought, as the stage track shows it; 0 off the battle screen.
Figure ShownStage(const Sight& screen);

}  // namespace World
