// What the modes share: sitting through one run of a fight that plays itself, tapping the field to help, until the
// lobby it started from is back in front.
#pragma once

#include "playtest/bot/Player.h"

namespace ModeRun {

// A run begins with a tap on its entry, or with the video that its entry shows once the tickets are gone.
enum class eEntry { Tap, Video };

// Taps the entry (or watches its video), and plays until the lobby named is in front again, or the run has gone on for
// longer than any run lasts. The result's way out, a path of names below the popup in front, is tapped once it takes
// taps. False when the lobby stays in front, so that nothing began.
bool Play(Player& player, const Sight& entry, std::string_view lobby, std::initializer_list<std::string_view> exit,
          eEntry way = eEntry::Tap);

}  // namespace ModeRun
