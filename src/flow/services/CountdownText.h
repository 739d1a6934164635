// The time left until midnight, or until a resting button works again.
#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"

inline std::string CountdownText(double seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(seconds > 0 ? seconds : 0);
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}
