// How a boss challenge begins and ends: each is a game restart behind the white fade. The lobby has already paid the
// ticket, or the run uses up the day's free entry.
#pragma once

#include <string>

namespace BossChallengeRun {

// Counts the entry and restarts into the challenge of that boss once the screen is white. A key without a saved
// record plays the fade and stays where it is.
void Start(std::string key);
// Back to the world map with the lobby open.
void Exit();

}  // namespace BossChallengeRun
