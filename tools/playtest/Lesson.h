// A running tutorial as a player meets it: the dark screen, the talk box to tap on, the hole to tap through, and the
// finger that shows a drag. The bot and the monkey both follow it, as a new player would.
#pragma once

class Session;

namespace Lesson {

enum class eStep {
    None,      // No tutorial shows.
    Followed,  // A talk box or hole was tapped, or the hinted drag made.
    Waited,    // A tutorial holds the screen with nothing to do but wait, such as a fight it shows.
};

// Whether a tutorial holds the screen.
bool IsShown();

// One thing that the tutorial on screen asks for, or a short wait while it asks for nothing.
eStep Step(Session& session);

}  // namespace Lesson
