// The rules a colosseum name must keep before the player may fight under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ColosseumNickname {

// The key of the message that explains why `name` is refused, or nothing when it may replace `current`. Lengths are
// counted as the text field counts them, in UTF-16 units.
std::optional<std::string_view> Refusal(std::string_view name, std::string_view current);

}  // namespace ColosseumNickname
