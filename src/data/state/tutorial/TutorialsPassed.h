// Which tutorials a save has outgrown: the player already uses what they teach. A save made while the game did not
// teach itself is brought in line with this, so that a veteran is not walked through the first taps again.
#pragma once

#include <vector>

class GameData;
struct UserData;
enum class eTutorialState;

namespace TutorialsPassed {

bool IsPassed(const UserData& user, eTutorialState tutorial);
// Every tutorial of the save that its player has outgrown, in the order of the save's records.
std::vector<eTutorialState> Outgrown(const UserData& user);
// Marks these tutorials complete, but the one running, which its own pages end; a player past the first lesson who has
// no goal yet gets the first, which otherwise only that lesson's end hands out. Whether any was marked.
bool Complete(GameData& game, const std::vector<eTutorialState>& tutorials);

}  // namespace TutorialsPassed
