// Rich text: <color=#rrggbb[aa]>, <color=name> and <size=N>, nested. Anything else in angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

struct StyledCharacter {
    char32_t code = 0;
    // Empty where the label's own size or colour holds.
    std::optional<float> size;
    std::optional<Color> color;
};

namespace Markup {

// Both leave out the characters that never show, such as variation selectors.
std::vector<StyledCharacter> Parse(std::string_view text);
std::vector<StyledCharacter> Plain(std::string_view text);
// What the player reads: the characters that show, without the tags.
std::string Read(std::string_view text, bool hasMarkup = true);

}  // namespace Markup
