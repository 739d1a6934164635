/*
 * Writes small SVG sheets and index files into the asset folder, then checks the sprites that come
 * out of them by size, pivot, pixels or reported problems. A file's groups become sprites named
 * after file and group, an index derives further sprites from those, and images take their size
 * from them. Files have to be written before the first sprite is looked up.
 */
#include "engine/sprites/SpriteLibrary.h"

#include "engine/base/Diagnostics.h"
#include "engine/sprites/Drawing.h"
#include "engine/sprites/SpriteTest.h"
#include "engine/ui/Image.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The arm's box starts at x = 10 and so overlaps the head's, which spans 0 to 20. The head has no
// fill of its own and inherits the red of the root.
constexpr std::string_view kSheet = R"(<svg width="60" height="40" fill="#F00">
  <g id="head" data-box="0 0 20 40" data-pivot="5 30"><rect width="20" height="40"/></g>
  <g id="arm" data-box="10 0 40 20" data-slice="1 2 3 4"><rect x="30" width="20" height="20" fill="#0000FF"/></g>
</svg>)";

// Draws at the sprite's own size, so one pixel is one unit of the drawing, counted from the corner
// of its box. The sprite must exist, as the result of the lookup is dereferenced unchecked.
Bitmap Rasterised(std::string_view name) {
    const Sprite& sprite = *Sprites::Find(name);
    return sprite.drawing->Rasterise(sprite.size);
}

TEST_F(SpriteTest, EachGroupOfASheetIsASpriteThatShowsNothingOfTheOthers) {
    WriteSpriteFile("units/knight.svg", kSheet);
    // The pivot is a share of the box with y counted upwards: 5 / 20 = 0.25 and 1 - 30 / 40 =
    // 0.25.
    EXPECT_THAT(Sprites::Find("knight.head")->pivot, IsNear(0.25f, 0.25f));
    EXPECT_THAT(Sprites::Find("knight.arm")->size, IsNear(40, 20));
    EXPECT_EQ(Sprites::Find("knight.arm")->slice.top, 4);
    // Pixel 5 of the arm is x = 15 on the sheet, where the head would show red if it leaked in.
    EXPECT_EQ(Rasterised("knight.arm").At(5, 10).a, 0);
    EXPECT_EQ(Rasterised("knight.arm").At(25, 10), Bitmap::Pixel(0, 0, 255, 255));

    EXPECT_FALSE(Sprites::Exists("knight"));
    EXPECT_EQ(Sprites::Find(""), nullptr);
    EXPECT_EQ(Sprites::Find("knight.leg"), nullptr);
    // Asking whether a sprite exists and looking up an empty name leave no report; the one missing
    // group does.
    EXPECT_THAT(Diagnostics::Problems(), ElementsAre("missing sprite: knight.leg"));
}

TEST_F(SpriteTest, AnIndexRenamesAndRecoloursWithoutTouchingTheOriginal) {
    WriteSpriteFile("knight.svg", kSheet);
    // The icon refers to an entry further down, so order in the index does not matter. The palette
    // swaps red and blue in one pass; applied one after the other, the pairs would turn red back
    // into red.
    WriteSpriteFile("other/index.xml", R"(<Sprites>
        <Sprite name="icon" from="rival.head" pivot="1 0"/>
        <Sprite name="rival" from="knight" palette="#ff0000=#0000ff #0000ff=#ff0000"/></Sprites>)");
    EXPECT_THAT(Sprites::Find("icon")->pivot, IsNear(1, 0));
    EXPECT_EQ(Rasterised("icon").At(5, 5), Bitmap::Pixel(0, 0, 255, 255));
    EXPECT_EQ(Rasterised("rival.arm").At(25, 10), Bitmap::Pixel(255, 0, 0, 255));
    EXPECT_EQ(Rasterised("knight.head").At(5, 5), Bitmap::Pixel(255, 0, 0, 255));
}

TEST_F(SpriteTest, GradientsAndNestedOpacityComeOutAsInAnyViewer) {
    WriteSpriteFile("bar.svg", R"svg(<svg viewBox="0 0 100 20">
        <rect width="100" height="10" fill="url(#late)"/>
        <g opacity=".5"><rect y="10" width="100" height="10" opacity=".5"/></g>
        <defs><linearGradient id="late" x2="1"><stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
        </svg>)svg");
    // Halfway from black to white is about 128, though the gradient is defined after its use.
    // Nested opacities multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(Rasterised("bar").At(50, 5).r, 128, 6);
    EXPECT_NEAR(Rasterised("bar").At(50, 15).a, 64, 2);
}

TEST_F(SpriteTest, AnImageTakesFromItsSpriteWhatItsElementLeavesOpen) {
    WriteSpriteFile("knight.svg", kSheet);
    const Node* native = Build(R"(<Image sprite="knight.head"/>)");
    EXPECT_THAT(native->Size(), IsNear(20, 40));
    EXPECT_THAT(native->Pivot(), IsNear(0.25f, 0.25f));
    EXPECT_THAT(Build(R"(<Image sprite="knight.head" height="100"/>)")->Size(), IsNear(50, 100));
    // The head kept its proportions, but the sliced arm keeps its height of 20 instead of growing
    // to 150.
    EXPECT_THAT(Build(R"(<Image sprite="knight.arm" width="300"/>)")->Size(), IsNear(300, 20));
}

TEST_F(SpriteTest, ABrokenFileIsNamedWithItsLine) {
    WriteSpriteFile("knight.svg", kSheet);
    const struct {
        std::string file, content, message;
    } cases[] = {
        {"a.svg", "<svg viewBox='0 0 9 9'>\n<g>\n<use href='#x'/></g></svg>", "a.svg:3: <use> cannot be drawn"},
        {"b.svg", "<svg viewBox='0 0 9 9'>\n<g clip-path='x'/></svg>", "b.svg:2: 'clip-path'"},
        {"c.svg", "<svg viewBox='0 0 9 9'>\n<rect fill='url(#no)'/></svg>", "c.svg:2: url(#no)"},
        {"d.svg", "<svg viewBox='0 0 9 9'>\n<g>\n</svg>", "d.svg:3:"},
        {"e.svg", "<svg/>", "e.svg:1: <svg> needs a width"},
        {"f.svg", "<svg viewBox='0 0 9 9' data-slice='5'/>", "f.svg:1: the slice borders"},
        {"knight.svg", "<svg/>", "there is already a sprite 'knight'"},
        {"index.xml", "<Sprites>\n<Sprite name='g' from='nobody'/></Sprites>", "index.xml:2: there is no sprite"},
        {"index.xml", "<Sprites>\n<Sprite name='h' from='h'/></Sprites>", "index.xml:2: 'h' is made from itself"},
        {"index.xml", "<Sprites><Sprite name='i' from='knight' palette='red=blue'/></Sprites>", "1: 'palette'"},
    };
    for (const auto& broken : cases) {
        WriteSpriteFile("case/" + broken.file, broken.content);
        // A new library for each case, asked for the sprites of every stem, brings out errors
        // whether they arise while listing or while parsing.
        const auto loadAll = [] {
            SpriteLibrary library;
            for (const std::string& stem : library.Stems()) library.SpritesOf(stem);
        };
        EXPECT_THAT(loadAll, ThrowsMessage<AssetError>(HasSubstr(broken.message)));
        // Without this the next case would trip over the broken file of the last one.
        std::filesystem::remove_all(device.assetFolder / "sprites/case");
    }
}

}  // namespace
