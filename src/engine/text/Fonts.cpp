/*
 * Turns characters into measured glyphs and, on request, into distance fields. A lookup tries two
 * faces in an order that the language sets, and remembers what each face answered, misses
 * included. Measuring and rasterising share one pixel scale, so a box stored in ems turns back
 * into the same pixels.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Utf.h"
#include "engine/platform/SdlHandles.h"
#include "engine/platform/SystemFonts.h"

namespace {

constexpr int kPixelsPerEm = Fonts::kTexelsPerEm * DistanceField::kOversampling;
constexpr char32_t kFirstIdeographic = 0x2E80;
// The fallback face is a weight lighter than the main one; this many ems on each side of a stroke make up for it.
constexpr float kFallbackThickening = 0.008f;

// Raising the values moves the edge outwards: 255 * 0.008 * 64 / 17.33 is about 7.5, so the step
// is 8. Texels at 0 stay 0, or the whole empty margin would take on a faint value.
void Thicken(Bitmap& field, float ems) {
    const long step = std::lround(255 * ems * Fonts::kTexelsPerEm / DistanceField::kRange);
    for (Bitmap::Pixel& texel : std::span(field.Data(), field.Size().x * field.Size().y)) {
        if (texel.a > 0) texel = Bitmap::Pixel(std::min(255L, texel.a + step));
    }
}

}  // namespace

class Fonts::File final {
public:
    explicit File(const SystemFonts::Location& location) {
        if (TTF_Init() == 0) font = TTF_OpenFontIndex(location.path, kPixelsPerEm, location.index);
        if (!font) {
            throw std::runtime_error(
                fmt::format("cannot open the font {} (package {})", location.path, location.package));
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        // The font goes first, as the library must still be running to close it.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    std::optional<Glyph> Measure(char32_t code, int face) const {
        glm::ivec2 min;
        glm::ivec2 max;
        int advance = 0;
        if (!TTF_GlyphIsProvided32(font, code)) return std::nullopt;
        if (TTF_GlyphMetrics32(font, code, &min.x, &max.x, &min.y, &max.y, &advance) != 0) return std::nullopt;
        if (max.x > min.x && max.y > min.y) {
            // The metrics are rounded, so the box gets a pixel to spare, and then a whole number of texels.
            min -= 1;
            max += 1;
            // A box 21 pixels wide becomes 22, because FromCoverage needs a multiple of 2.
            max += (max - min) % DistanceField::kOversampling;
        }
        constexpr float kEm = kPixelsPerEm;
        // The divisor is 128, a power of two, so Rasterise gets back exactly these whole pixels
        // when it multiplies.
        return Glyph{code, face, advance / kEm, glm::vec2(min) / kEm, glm::vec2(max) / kEm};
    }

    Bitmap Rasterise(const Glyph& glyph) const {
        const glm::ivec2 min(glyph.min * static_cast<float>(kPixelsPerEm));
        const glm::ivec2 max(glyph.max * static_cast<float>(kPixelsPerEm));
        const glm::ivec2 size = max - min;
        std::vector<std::uint8_t> coverage(size.x * size.y);

        // The surface is a whole line high, and moves the pen in only for ink that would otherwise fall outside it.
        const SdlSurface line(TTF_RenderGlyph32_Shaded(font, glyph.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
        glm::ivec2 ink;
        TTF_GlyphMetrics32(font, glyph.code, &ink.x, nullptr, nullptr, &ink.y, nullptr);
        // The box's top left pixel within the surface, whose rows run down while the metrics run
        // up. For ink starting at -5 the pen moves in by 5 and the box starts at -6, so corner.x
        // is -1: column 0 has no source and stays blank.
        const glm::ivec2 corner(std::max(0, -ink.x) + min.x, std::max(TTF_FontAscent(font), ink.y) - max.y);
        // A failed render leaves `line` null, and the coverage then stays blank.
        for (int y = std::max(0, -corner.y); line && y < std::min(size.y, line->h - corner.y); ++y) {
            const auto* row = static_cast<const std::uint8_t*>(line->pixels) + (corner.y + y) * line->pitch;
            for (int x = std::max(0, -corner.x); x < std::min(size.x, line->w - corner.x); ++x) {
                coverage[y * size.x + x] = row[corner.x + x];
            }
        }
        return DistanceField::FromCoverage(coverage, size);
    }

private:
    TTF_Font* font = nullptr;
};

// Defined here, where File is complete, as the unique_ptrs to it require.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

void Fonts::SetLanguage(std::string_view language) {
    fallback = language == "cn" ? Simplified : language == "tw" ? Traditional : Japanese;
}

// For "cn", a code from 0x2E80 up tries Simplified before Main, while "A" tries Main before
// Simplified.
const Glyph* Fonts::Find(char32_t code) {
    const bool fallbackLeads = fallback != Japanese && code >= kFirstIdeographic;
    const Glyph* glyph = FindIn(fallbackLeads ? fallback : Main, code);
    return glyph ? glyph : FindIn(fallbackLeads ? Main : fallback, code);
}

void Fonts::Expect(std::string_view text) {
    for (const char32_t code : Utf::ToUtf32(text)) {
        const Glyph* glyph = Find(code);
        if (glyph && std::ranges::find(expected, glyph) == expected.end()) expected.push_back(glyph);
    }
}

Bitmap Fonts::Rasterise(const Glyph& glyph) {
    Bitmap field = Open(glyph.face).Rasterise(glyph);
    if (glyph.face != Main) Thicken(field, kFallbackThickening);
    return field;
}

Fonts::File& Fonts::Open(int face) {
    // Indexed by Face, so the order must follow that enumeration.
    constexpr std::array<SystemFonts::Location, FaceCount> kLocations = {
        SystemFonts::kMain, SystemFonts::kJapanese, SystemFonts::kSimplified, SystemFonts::kTraditional};
    if (!files[face]) files[face] = std::make_unique<File>(kLocations[face]);
    return *files[face];
}

const Glyph* Fonts::FindIn(Face face, char32_t code) {
    // An empty entry records that the face lacks the character, which saves measuring it again.
    // Pointers into an unordered_map survive its growth, so callers may keep the result.
    const auto [entry, isNew] = glyphs[face].try_emplace(code);
    if (isNew) entry->second = Open(face).Measure(code, face);
    return entry->second ? &*entry->second : nullptr;
}
