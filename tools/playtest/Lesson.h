// A running tutorial as a player meets it: the dark screen, the talk box to tap on, the hole to tap through, and the
// finger that shows a drag. The bot and the monkey both follow it, as a new player would.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

class Session;

namespace Lesson {

enum class eStep {
    None,      // No tutorial shows.
    Followed,  // A talk box or hole was tapped, or the hinted drag made.
    Waited,    // A tutorial holds the screen with nothing to do but wait, such as a fight it shows.
};

// Whether a tutorial holds the screen, or waits for the player to close what it has unlocked.
bool IsShown();

// One thing that the tutorial on screen asks for, or a short wait while it asks for nothing.
eStep Step(Session& session);

// A screen point at which a finger reaches the node of `path`. A tutorial that holds it back is followed first, as a
// player would, until the node is free; for a tap, the tutorial's hole over the node is the node, since the hole
// passes its tap on. Fails as Survey::TouchPoint does when no tutorial holds the node, or when one holds it too long.
Vec2 TouchPoint(Session& session, std::string_view path, bool isTap);

// Follows the tutorials by touch until none has run for a moment, closing what they have unlocked. Fails when one still
// runs after `seconds`.
void Follow(Session& session, double seconds);

}  // namespace Lesson
