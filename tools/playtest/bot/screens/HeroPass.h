// The hero pass, opened from the colosseum's lobby: the free track's rewards that the season's trophies have reached.
// The paid track, which would offer the pass for cash, is left alone.
#pragma once

#include "playtest/bot/Player.h"

namespace HeroPass {

// From the lobby named, which is in front again afterwards.
void ClaimFree(Player& player, std::string_view lobby);

}  // namespace HeroPass
