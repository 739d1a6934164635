// The keys and addresses of the outside services: assets/settings.ini, overridden by the data folder's settings.ini.
#pragma once

#include <string>
#include <string_view>

namespace Settings {

// Empty when it is not set.
std::string Get(std::string_view name);

}  // namespace Settings
