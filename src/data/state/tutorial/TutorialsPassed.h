// Which tutorials a save has outgrown: the player already uses what they teach. A save made while the game did not
// teach itself is brought in line with this, so that a veteran is not walked through the first taps again.
#pragma once

struct UserData;
enum class eTutorialState;

namespace TutorialsPassed {

bool IsPassed(const UserData& user, eTutorialState tutorial);

}  // namespace TutorialsPassed
