// The countdown of an offer frame to the next midnight, after which its offers are drawn anew.
#pragma once

#include <string_view>

#include "core/Method.h"

class Text;

namespace DayCountdown {

// Writes "label : hh:mm:ss" into `text` while it runs; at midnight, `onNewDay` runs two frames later, when the day's
// offers can be drawn.
void Start(std::string_view timerKey, std::string_view labelKey, Text* text, Method::FunctionVoid onNewDay);

}  // namespace DayCountdown
