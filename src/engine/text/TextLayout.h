// Sets a text in lines: wraps it, shrinks it until it fits its box, and aligns it.
#pragma once

#include <span>
#include <vector>

#include "engine/text/Glyph.h"
#include "engine/text/Markup.h"

class Fonts;

struct TextFormat {
    float size = 36;
    // A side of length 0 sets no limit.
    glm::vec2 box{0};
    // From (0, 0), bottom left, to (1, 1), top right.
    glm::vec2 alignment{0.5f};
    bool wrap = true;
    // The fraction of its size to which the text may shrink; 1 forbids shrinking.
    float minScale = 1;
    float lineSpacing = 1;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    // The pen on the baseline, from the box's bottom left corner.
    glm::vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
};

struct TextLayout {
    // The height of a capital letter and of a line, in ems.
    static constexpr float kCapHeight = 0.73f;
    static constexpr float kLineHeight = 1.25f;

    // Only those with ink.
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 extent{0};
    int lineCount = 0;
    float scale = 1;
    // Whether it is too large for the box even at its smallest.
    bool overflows = false;
    // Whether it shrank because one word, which no line may break, is wider than the box.
    bool shrinksForAWord = false;
    // Characters that no face has; they are left out.
    std::vector<char32_t> missing;

    static TextLayout Of(std::span<const StyledCharacter> text, const TextFormat& format, Fonts& fonts);
};
