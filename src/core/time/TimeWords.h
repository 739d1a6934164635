// The units in which durations are written, and their words in the player's language.
#pragma once

#include <string>

/// Each value is the number of its localisation row: "Time1" to "Time4".
enum class TimeUnit { Second = 1, Minute = 2, Hour = 3, Day = 4 };

std::string TimeWord(TimeUnit unit);
