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
// The stage being fought, as the stage track shows it; 0 off the battle screen.
Figure ShownStage(const Sight& screen);

}  // namespace World
