// The game's version, as the title and the options show it.
#pragma once

#include <string_view>

std::string_view GameVersion();
