// The game clock, from which every stored or compared time is read. It shows the local time of the zone recorded in
// the save, and takes no notice of the device's clock once it has been seeded (see UnbiasedTime).
#pragma once

#include "engine/base/DateTime.h"

namespace UtilTime {

DateTime Now();

/// The developer offset, which the console moves. It is never saved.
TimeSpan Offset();
void AddOffset(TimeSpan span);
void SubOffset(TimeSpan span);

}  // namespace UtilTime
