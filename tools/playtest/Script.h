// Runs play scripts; docs/playtest.md describes their lines.
#pragma once

#include <iosfwd>
#include <string_view>

class Session;

namespace Script {

// Throws when the line does not hold. Blank lines and those that begin with # do nothing.
void RunLine(Session& session, std::string_view text, std::ostream& out);
// Stops at the first line that fails. True when all held and the game met no problem; otherwise `errors` says why.
bool Run(Session& session, std::string_view script, std::ostream& out, std::ostream& errors);

}  // namespace Script
