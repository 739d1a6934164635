// Small values kept by key in the data folder, apart from the saved game. Every change is written at once.
#pragma once

#include <string>
#include <string_view>

namespace Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

}  // namespace Preferences
