/*
 * Parses colour swaps into a map and applies them to SVG text. Both sides bring colours to one
 * spelling first, so "#ABC" in a palette also matches "#aabbcc" in a drawing.
 */
#include "engine/sprites/Palette.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// "#ABC" and "#aabbcc" both give "#aabbcc"; anything but a colour gives "".
std::string Normalised(std::string_view color) {
    const bool isShort = color.size() == 4;
    // The length is tested first, so front is never called on an empty text.
    if ((!isShort && color.size() != 7) || color.front() != '#') return {};
    std::string result = "#";
    for (const unsigned char digit : color.substr(1)) {
        if (!std::isxdigit(digit)) return {};
        result.append(isShort ? 2 : 1, static_cast<char>(std::tolower(digit)));
    }
    return result;
}

}  // namespace

std::optional<Palette> Palette::Parse(std::string_view text) {
    Palette palette;
    std::istringstream words{std::string(text)};
    for (std::string swap; words >> swap;) {
        const std::size_t equals = swap.find('=');
        if (equals == swap.npos) return std::nullopt;
        const std::string from = Normalised(swap.substr(0, equals));
        const std::string to = Normalised(swap.substr(equals + 1));
        if (from.empty() || to.empty()) return std::nullopt;
        // When a colour is swapped twice, the last swap wins.
        palette.swaps[from] = to;
    }
    return palette;
}

std::string Palette::Apply(std::string_view shapes) const {
    std::string result;
    // Each pass copies the text up to the next '#', then the word or its replacement, and never
    // looks at that output again. A reference such as "url(#shade)" normalises to "", which Parse
    // keeps out of the map, so it stays as written.
    for (std::size_t start; (start = shapes.find('#')) != shapes.npos;) {
        const std::size_t end = std::min(shapes.find_first_of("\"; )", start), shapes.size());
        const std::string_view word = shapes.substr(start, end - start);
        const auto swap = swaps.find(Normalised(word));
        result.append(shapes.substr(0, start)).append(swap == swaps.end() ? word : swap->second);
        shapes.remove_prefix(end);
    }
    return result.append(shapes);
}
