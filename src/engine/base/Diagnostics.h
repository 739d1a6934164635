// Faults in the content that the game steps over in silence and that playtest fails on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Diagnostics {
// Notes "missing <kind>: <name>", for example ReportMissing("sprite", "ui_1").
void ReportMissing(std::string_view kind, std::string_view name);
void Report(std::string problem);

// Each distinct problem once, in the order first met.
const std::vector<std::string>& Problems();
}  // namespace Diagnostics
