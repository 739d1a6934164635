// Whether the frames are drawn, and what only shows owes while they are not. A run that steps the game without
// drawing it (the bots, the ordeal, most play scripts) lets poses and particles wait, since nobody sees them; whoever
// then draws the screen or reads it as a player would (a hit test, a look for what is on screen) settles them first.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"

class Node;

namespace Looks {
// On unless a run steps the game without drawing it.
bool AreDrawn();
// Turning drawing on settles what was owed.
void SetDrawn(bool drawn);
// Whether a node shows: the frames are drawn, and neither it nor a node above it is left undrawn.
bool AreSeen(const Node& node);
// Whether a node would show in a drawn frame: it and every node above it are switched on and drawn.
bool IsInSight(const Node& node);

// Has `settle` run at the next Settle; it finds out itself whether what owes is still there.
void Owe(std::function<void()> settle);
// As Owe, for what shows no label until it is settled, so that no check of the labels could find it at fault: only
// drawing the screen or reading it as a player does settles it, not SettleForLabels.
void OweSight(std::function<void()> settle);
// For what only `node`'s drawing shows: it waits through drawn frames too, and is settled by the first settling that
// finds the node in sight, or `life` over (the node is not read then: `settle` asks `life` itself). Out of sight,
// nothing shows it: not a frame, a check of the labels on screen or a touch.
void OweInSight(const Node& node, Lifeline life, std::function<void()> settle);
// Takes every look owed since the last time, and those owed in sight whose node has come into sight.
void Settle();
// Takes the looks owed with Owe, for a check of the labels on screen, and those owed in sight that have come into
// sight; those owed with OweSight wait on.
void SettleForLabels();
}  // namespace Looks
