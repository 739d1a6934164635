// The collision layers that the game tests by name.
#pragma once

#include <string_view>

namespace LayerName {

inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Monster = "Monster";
inline constexpr std::string_view Object = "Object";

}  // namespace LayerName
