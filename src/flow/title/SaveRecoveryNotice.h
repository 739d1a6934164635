// Tells the player, once the game is on screen, that the save could not be read: which copy the game goes on from and
// how old it is, or that it begins anew, and where each damaged file was kept, so that it can be looked at or put back.
#pragma once

#include <optional>
#include <string>

#include "data/state/save/SaveFile.h"

namespace SaveRecoveryNotice {

// The text in the player's language.
std::string Describe(const SaveFile::Recovery& recovery);
// Opens the notice when the last load had to do without the save; nothing otherwise.
void ShowIfAny();

}  // namespace SaveRecoveryNotice
