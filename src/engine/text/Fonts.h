// The game's typeface: a heavy rounded face, and a second one for each glyph that the first lacks.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Glyph.h"

class Fonts final {
public:
    // Texels of a glyph's distance field to the em, and how far the field reaches beyond the ink, in ems.
    static constexpr int kTexelsPerEm = 64;
    static constexpr float kFieldMargin = static_cast<float>(DistanceField::kMargin) / kTexelsPerEm;

    Fonts();
    ~Fonts();

    // Chinese shares its code points with Japanese but not its shapes, so the language chooses the face.
    void SetLanguage(std::string_view language);
    // Null when no face has the character. The glyph lives as long as this object.
    const Glyph* Find(char32_t code);
    // The distance field of the glyph's box, grown by kFieldMargin.
    Bitmap Rasterise(const Glyph& glyph);

    // Asks for the glyphs of a text that will be shown soon to be rasterised ahead, in the faces of this language.
    void Expect(std::string_view text);
    // Those asked for and not yet rasterised, the latest last.
    std::vector<const Glyph*>& Expected() { return expected; }

private:
    enum Face { Main, Japanese, Simplified, Traditional, FaceCount };
    class File;

    File& Open(int face);
    const Glyph* FindIn(Face face, char32_t code);

    std::array<std::unique_ptr<File>, FaceCount> files;
    std::array<std::unordered_map<char32_t, std::optional<Glyph>>, FaceCount> glyphs;
    Face fallback = Japanese;
    std::vector<const Glyph*> expected;
};
