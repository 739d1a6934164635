// The colosseum's ways in and out: the lobby opened alone, the black fades that cover each change of place, and the
// way back from a match to the world map and its lobby.
#pragma once

#include <functional>

namespace ColosseumRun {

// Opens the lobby alone; every other colosseum screen returns to it.
void OpenLobby();
// Covers the screen in black; `onCovered` runs once the hold is over, with the screen still dark.
void Fade(std::function<void()> onCovered);
// After a match: the world comes back behind the fade, with the world map and the lobby over it.
void Leave();

}  // namespace ColosseumRun
