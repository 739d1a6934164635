// Whatever the assets hold can be drawn.
#include <fmt/format.h>

#include "content/ContentTest.h"
#include "engine/platform/Files.h"
#include "engine/sprites/Drawing.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace {

// A single pixel with any opacity is enough, so only a drawing that leaves the whole 32 by 32
// bitmap transparent counts as blank.
TEST_F(ContentTest, EverySpriteLoadsAndShowsSomething) {
    constexpr int kSide = 32;
    SpriteLibrary& library = SpriteLibrary::Current();
    for (const std::string& stem : library.Stems()) {
        for (const Sprite& sprite : library.SpritesOf(stem)) {
            const Bitmap bitmap = sprite.drawing->Rasterise({kSide, kSide});
            EXPECT_TRUE(
                std::any_of(bitmap.Data(), bitmap.Data() + kSide * kSide, [](auto pixel) { return pixel.a > 0; }))
                << sprite.name << " is blank";
        }
    }
}

// The content of each .tsv file is checked in one go rather than row by row, so a failure names
// the character and the file but not the row. A newline is the one character excused from having a
// glyph.
TEST_F(ContentTest, TheFontsHaveEveryCharacterOfEveryText) {
    Fonts fonts;
    for (const auto& file : ListFiles(device.assetFolder / "table_data/Localize", ".tsv")) {
        for (const StyledCharacter& character : Markup::Plain(Files::Read(file).value())) {
            EXPECT_TRUE(character.code == U'\n' || fonts.Find(character.code))
                << fmt::format("U+{:04X} in {}", static_cast<unsigned>(character.code), file.string());
        }
    }
}

}  // namespace
