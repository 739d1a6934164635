// How a raid run begins and ends: each is a game restart behind a white fade, and each new run costs a ticket.
#pragma once

#include <functional>

namespace RaidRun {

// Spends a ticket and restarts into the raid at that level; with no ticket left, offers the ticket shop instead and
// answers false.
bool Start(int level);
// The white fade of every start and end: `onCovered` runs once the screen is white, `onUncovering` as it clears.
void Fade(std::function<void()> onCovered, std::function<void()> onUncovering = {});

}  // namespace RaidRun
