#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

namespace {

constexpr float kShrinkStep = 0.95f;
// A box made exactly as large as its text must still hold it after rounding.
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// A character with its glyph, at full size. A line break has no glyph.
struct Cell {
    const StyledCharacter* character;
    const Glyph* glyph;
    float size;
    float advance;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

// Any script's letters, told apart from digits, signs and punctuation, which all lie in the ASCII range or the
// general and CJK punctuation blocks.
bool IsLetter(char32_t code) {
    const bool isAsciiLetter = (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
    const bool isPunctuation =
        (code >= 0x2000 && code <= 0x206F) || (code >= 0x3000 && code <= 0x303F) || (code >= 0xFF00 && code <= 0xFF20);
    return isAsciiLetter || (code > 0xBF && !isPunctuation);
}

// The text broken into lines at one width. Shrinking it is the same as breaking it at a greater width.
class Paragraph final {
public:
    Paragraph(std::span<const Cell> cells, const TextFormat& format) : cells(cells), format(format) {}

    void Break(float width) {
        lines.clear();
        extent = {0, 0};
        splitsWord = false;
        for (std::size_t begin = 0; begin <= cells.size();) begin = TakeLine(begin, width);
    }

    bool Fits(glm::vec2 room) const {
        // The leading above the first line and below the last is air, and may hang out.
        const float air =
            (LineHeight(lines.front()) - lines.front().size + LineHeight(lines.back()) - lines.back().size) / 2;
        return extent.x <= room.x + kTolerance && extent.y - air <= room.y + kTolerance;
    }

    float LineHeight(const Line& line) const { return line.size * TextLayout::kLineHeight * format.lineSpacing; }

    // The widest stretch with a letter in it between two places where a line may end, at full size. Numbers are
    // left out: no translation makes them shorter.
    float WidestWord() const {
        float widest = 0;
        float word = 0;
        bool hasLetter = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const char32_t code = cells[i].character->code;
            const bool breaks =
                !cells[i].glyph || LineBreaks::IsSpace(code) ||
                (i > 0 && cells[i - 1].glyph && LineBreaks::IsAllowedBetween(cells[i - 1].character->code, code));
            if (breaks) {
                word = 0;
                hasLetter = false;
            }
            if (!cells[i].glyph || LineBreaks::IsSpace(code)) continue;
            word += cells[i].advance;
            hasLetter = hasLetter || IsLetter(code);
            if (hasLetter) widest = std::max(widest, word);
        }
        return widest;
    }

    std::vector<Line> lines;
    glm::vec2 extent{0};
    bool splitsWord = false;

private:
    // Returns where the next line begins, which is past the end after the last one.
    std::size_t TakeLine(std::size_t begin, float width) {
        float pen = 0;
        for (std::size_t i = begin; i < cells.size(); ++i) {
            if (!cells[i].glyph) {
                AddLine(begin, i);
                return i + 1;
            }
            pen += cells[i].advance;
            if (pen > width + kTolerance && i > begin && !LineBreaks::IsSpace(cells[i].character->code)) {
                const std::size_t end = LastBreak(begin, i);
                AddLine(begin, end);
                return end;
            }
        }
        AddLine(begin, cells.size());
        return cells.size() + 1;
    }

    std::size_t LastBreak(std::size_t begin, std::size_t overflowing) {
        for (std::size_t i = overflowing; i > begin; --i) {
            if (LineBreaks::IsAllowedBetween(cells[i - 1].character->code, cells[i].character->code)) return i;
        }
        splitsWord = true;
        return overflowing;
    }

    void AddLine(std::size_t begin, std::size_t end) {
        while (end > begin && LineBreaks::IsSpace(cells[end - 1].character->code)) --end;
        Line line{begin, end, 0, begin == end ? format.size : 0};
        for (const Cell& cell : cells.subspan(begin, end - begin)) {
            line.width += cell.advance;
            line.size = std::max(line.size, cell.size);
        }
        extent = {std::max(extent.x, line.width), extent.y + LineHeight(line)};
        lines.push_back(line);
    }

    std::span<const Cell> cells;
    const TextFormat& format;
};

std::vector<Cell> FindGlyphs(std::span<const StyledCharacter> text, float size, Fonts& fonts,
                             std::vector<char32_t>& missing) {
    std::vector<Cell> cells;
    cells.reserve(text.size());
    for (const StyledCharacter& character : text) {
        const float ownSize = character.size.value_or(size);
        if (character.code == U'\n') {
            cells.push_back({&character, nullptr, ownSize, 0});
        } else if (const Glyph* glyph = fonts.Find(character.code)) {
            cells.push_back({&character, glyph, ownSize, glyph->advance * ownSize});
        } else {
            missing.push_back(character.code);
        }
    }
    return cells;
}

void Place(std::span<const Cell> cells, const Paragraph& paragraph, const TextFormat& format, TextLayout& layout) {
    const float scale = layout.scale;
    float top = (format.box.y - layout.extent.y) * format.alignment.y + layout.extent.y;
    layout.glyphs.reserve(cells.size());
    for (const Line& line : paragraph.lines) {
        const float height = paragraph.LineHeight(line) * scale;
        // Capitals and digits sit in the middle of the line.
        glm::vec2 pen((format.box.x - line.width * scale) * format.alignment.x,
                      top - (height + TextLayout::kCapHeight * line.size * scale) / 2);
        for (const Cell& cell : cells.subspan(line.begin, line.end - line.begin)) {
            if (cell.glyph->HasInk())
                layout.glyphs.push_back({cell.glyph, pen, cell.size * scale, cell.character->color});
            pen.x += cell.advance * scale;
        }
        top -= height;
    }
}

}  // namespace

TextLayout TextLayout::Of(std::span<const StyledCharacter> text, const TextFormat& format, Fonts& fonts) {
    TextLayout layout;
    const std::vector<Cell> cells = FindGlyphs(text, format.size, fonts, layout.missing);
    if (cells.empty()) return layout;

    const glm::vec2 box(format.box.x > 0 ? format.box.x : kUnlimited, format.box.y > 0 ? format.box.y : kUnlimited);
    Paragraph paragraph(cells, format);
    for (;; layout.scale = std::max(format.minScale, layout.scale * kShrinkStep)) {
        const glm::vec2 room = box / layout.scale;
        paragraph.Break(format.wrap ? room.x : kUnlimited);
        layout.overflows = !paragraph.Fits(room);
        // A smaller word reads better than a word cut in two.
        if ((!layout.overflows && !paragraph.splitsWord) || layout.scale <= format.minScale) break;
    }
    layout.shrinksForAWord = layout.scale < 1 && paragraph.WidestWord() > box.x + kTolerance;
    layout.extent = paragraph.extent * layout.scale;
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    Place(cells, paragraph, format, layout);
    return layout;
}
