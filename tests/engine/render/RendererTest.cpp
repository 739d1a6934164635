/*
 * Draws small scenes into an offscreen window, captures each frame as a bitmap and compares single
 * pixels with expected colours. Most tests go through Show, which hides the last scene, builds a
 * new one and draws it, and then read the captured picture with At. Tests that need an earlier
 * scene to stay, or a frame drawn in another way, call Build and the renderer themselves. Many
 * draw the same scene more than once, because what the renderer keeps between frames is itself
 * under test.
 */
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/sprites/SpriteTest.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Image.h"

namespace {

constexpr int kBlack = 0x000000;
constexpr int kRed = 0xff0000;
constexpr int kBlue = 0x0000ff;
constexpr int kWhite = 0xffffff;

// Compares each channel by itself and lets it be off by 3, which leaves room for rounding in
// blending: 0x7f0000 passes for 0x800000, 0x7b0000 does not.
MATCHER_P(IsColor, rgb, fmt::format("is #{:06x}", rgb)) {
    return std::ranges::all_of(std::array{0, 8, 16},
                               [&](int shift) { return std::abs((arg >> shift & 0xff) - (rgb >> shift & 0xff)) <= 3; });
}

// Draws on black, at a quarter of the reference size.
class RendererTest : public SpriteTest {
protected:
    static constexpr Vec2Int kSize{270, 540};

    // The backdrop is larger than the 1080 by 2160 units in view and is never hidden by Show, so
    // black at a point means that nothing was drawn over it. The flag's clear corner spans x from
    // -100 to 0 and y from 60 to 100 in local units.
    RendererTest() {
        // Red on the left, blue on the right, and a clear top left corner.
        WriteSpriteFile("flag.svg", R"(<svg width="200" height="200">
            <rect y="40" width="100" height="160" fill="#f00"/><rect x="100" width="100" height="200" fill="#00f"/></svg>)");
        Build(R"(<Image width="2000" height="3000" color="#000000"/>)");
    }

    // The former scene is only switched off, so pointers into it stay usable, but it no longer
    // draws.
    Node* Show(std::string_view xml) {
        if (shown) shown->SetActive(false);
        shown = Build(xml);
        Draw();
        return shown;
    }

    // At reads the picture captured here, so a change to the scene is seen only after another
    // Draw.
    void Draw(Vec2Int size = kSize) {
        renderer.DrawFrame(size);
        picture = renderer.Capture();
    }

    // In local units from the middle.
    int At(int x, int y) const {
        // Four units make a pixel, and y is subtracted because picture rows run downwards. At(-50,
        // 80) reads column 135 - 12 = 123 and row 270 - 20 = 250.
        const Bitmap::Pixel pixel = picture.At(picture.Size().x / 2 + x / 4, picture.Size().y / 2 - y / 4);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    Window window{Window::Offscreen{kSize}};
    Renderer renderer;
    Bitmap picture;
    Node* shown = nullptr;
};

TEST_F(RendererTest, ImagesCoverWhatTheirTypeSays) {
    WriteSpriteFile("index.xml", R"(<Sprites><Sprite name="frame" from="flag" slice="120 0 20 0"/></Sprites>)");
    // The flag is 200 units wide, so unscaled it spans -100 to 100. Stretched to 800, x = -200
    // falls on its column 50, which is red; with the aspect kept it stays 200 wide and that point
    // is bare. Tiled, x = 50 is 450 units from the left edge, column 50 of the third tile, and
    // half a tile of offset turns it blue. A left fill of .7 ends at x = 40, between the two
    // points tried. Grey and alpha each halve the red: 255 to 128 to 64, or 0x40.
    const struct {
        std::string attributes;
        Vec2Int point;
        int color;
    } cases[] = {
        {"", {-50, 0}, kRed},
        {"", {-50, 80}, kBlack},
        {"flipX='true'", {-50, 80}, kBlue},
        {"flipY='true'", {-50, -80}, kBlack},
        {"width='800' height='200'", {-200, 0}, kRed},
        {"width='800' height='200' keepAspect='true'", {-200, 0}, kBlack},
        {"width='800' type='tiled'", {50, 0}, kRed},
        {"width='800' type='tiled' tileOffset='-.5 0'", {50, 0}, kBlue},
        {"fill='left' amount='.7'", {20, 0}, kBlue},
        {"fill='left' amount='.7'", {60, 0}, kBlack},
        {"fill='top' amount='.3'", {50, 20}, kBlack},
        {"fill='radial' amount='.25'", {50, 40}, kBlue},
        {"fill='radial' amount='.25'", {50, -40}, kBlack},
        {"fill='radial' amount='.75'", {-50, -40}, kRed},
        {"fill='radial' amount='.75'", {-50, 40}, kBlack},
        {"fill='radial-back' amount='.25'", {-50, 40}, kRed},
        {"color='#808080' alpha='.5'", {-50, 0}, 0x400000},
    };
    for (const auto& test : cases) {
        Show(fmt::format("<Image sprite='flag' {}/>", test.attributes));
        EXPECT_THAT(At(test.point.x, test.point.y), IsColor(test.color)) << test.attributes;
    }
    Show("<Image sprite='frame' width='800'/>");
    // The left 120 columns keep their width, so they end at x = -400 + 120 = -280, where the blue
    // has already begun at column 120. Stretched as a whole, the picture would show its column 30
    // there, which is red.
    EXPECT_THAT(At(-320, 0), IsColor(kRed));
    EXPECT_THAT(At(-280, 0), IsColor(kBlue));
    // A sprite that isn't found draws nothing, not a plain white box of the given size.
    Show("<Image sprite='unknown' width='99' height='99'/>");
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
}

// A recoloured sprite is made from its original when first asked for, which may be after the original was drawn: it
// shows its own colours, never the picture where the atlas found the original.
TEST_F(RendererTest, ARecolouredSpriteMadeAfterItsOriginalWasDrawnShowsItsOwnColours) {
    WriteSpriteFile("index.xml",
                    R"(<Sprites><Sprite name="swapped" from="flag" palette="#f00=#00f #00f=#f00"/></Sprites>)");
    // Shown twice: the second finds it where the first put it.
    Show("<Image sprite='flag'/>");
    Show("<Image sprite='flag'/>");
    EXPECT_THAT(At(-50, 0), IsColor(kRed));
    // Both replacements look at the original colour: red turns blue and is not turned back by the
    // second pair.
    Show("<Image sprite='swapped'/>");
    EXPECT_THAT(At(-50, 0), IsColor(kBlue));
    EXPECT_THAT(At(50, 0), IsColor(kRed));
}

// A frame repeats what a graphic drew in the last one until something marks it: each change must show at once.
TEST_F(RendererTest, AFrameShowsEveryChangeThatTheOneBeforeDidNotHave) {
    Node* node = Show("<Image sprite='flag'/>");
    Image& image = *node->GetComponent<Image>();
    // The changes add up on one image, so their order matters. The mirror stays on to the end,
    // which is why the full fill shows blue on the left, and why x = 150, 50 units right of the
    // moved centre, shows red.
    const struct {
        std::string_view change;
        std::function<void()> apply;
        Vec2Int point;
        int color;
    } cases[] = {
        {"nothing", [] {}, {-50, 0}, kRed},
        {"a colour", [&] { image.SetColor(Color::Hex(0x808080)); }, {-50, 0}, 0x800000},
        {"an alpha", [&] { image.SetAlpha(0.5f); }, {-50, 0}, 0x400000},
        {"the colour back", [&] { image.SetColor(Color::White()); }, {-50, 0}, kRed},
        {"a mirror", [&] { image.SetFlipX(true); }, {-50, 0}, kBlue},
        {"a fill",
         [&] {
             image.SetType(ImageType::Filled);
             image.SetFillAmount(0.3f);
         },
         {0, 0},
         kBlack},
        {"a full fill", [&] { image.SetFillAmount(1); }, {-50, 0}, kBlue},
        {"a move",
         [&] {
             node->SetLocalPosition({100, 0});
         },
         {-50, 0},
         kBlack},
        {"a node's alpha", [&] { node->SetAlpha(0); }, {150, 0}, kBlack},
        {"the node's alpha back", [&] { node->SetAlpha(1); }, {150, 0}, kRed},
        {"the graphic switched off", [&] { image.SetEnabled(false); }, {150, 0}, kBlack},
        {"the graphic switched on", [&] { image.SetEnabled(true); }, {150, 0}, kRed},
        {"no sprite", [&] { image.SetSprite(static_cast<const Sprite*>(nullptr)); }, {150, 0}, kBlack},
    };
    for (const auto& test : cases) {
        test.apply();
        Draw();
        EXPECT_THAT(At(test.point.x, test.point.y), IsColor(test.color)) << "after " << test.change;
        // Nothing changed since the last Draw, so this frame may repeat kept vertices, and they
        // must be those of the change and not older ones.
        Draw();
        EXPECT_THAT(At(test.point.x, test.point.y), IsColor(test.color)) << "the frame after " << test.change;
    }
}

TEST_F(RendererTest, RepeatedGraphicsStayRightWhileTheirKeptVerticesAreWrittenAfresh) {
    // More vertices than are let lie forgotten among the kept ones: changing them all at once has the store written
    // afresh, while the blue one goes on being repeated.
    constexpr int kChanging = 1500;
    std::string xml = "<Node><Image x='200' width='100' height='100' color='#0000ff'/>";
    for (int i = 0; i < kChanging; ++i) xml += "<Image x='-200' width='100' height='100' color='#ff0000'/>";
    Node* node = Show(xml + "</Node>");
    // Some colours come twice in a row, and the first is the one the images were built with, so
    // setting a colour that is already there is covered too.
    for (const int color : {kRed, kWhite, kWhite, kRed, kRed, kWhite}) {
        // Starts at 1 because child 0 is the blue image, which must stay untouched.
        for (int i = 1; i <= kChanging; ++i) node->Child(i)->GetComponent<Image>()->SetColor(Color::Hex(color));
        for (const std::string_view frame : {"the first frame", "the frame after"}) {
            Draw();
            EXPECT_THAT(At(-200, 0), IsColor(color)) << frame << " of #" << fmt::format("{:06x}", color);
            EXPECT_THAT(At(200, 0), IsColor(kBlue)) << frame << " of #" << fmt::format("{:06x}", color);
        }
    }
}

TEST_F(RendererTest, KeptVerticesStayRightWhenAFrameOutgrowsTheGpusBuffer) {
    // The blue one is kept by the third frame, and a crowd drawn anew then needs a larger buffer than it lay in.
    Show("<Image x='200' width='100' height='100' color='#0000ff'/>");
    Draw();
    Draw();
    std::string crowd = "<Node>";
    for (int i = 0; i < 1500; ++i) crowd += "<Image x='-200' width='100' height='100' color='#ff0000'/>";
    // Build and not Show, which would switch off the blue image whose kept vertices are the point
    // here.
    Build(crowd + "</Node>");
    for (const std::string_view frame : {"the first frame", "the frame after"}) {
        Draw();
        EXPECT_THAT(At(200, 0), IsColor(kBlue)) << frame;
        EXPECT_THAT(At(-200, 0), IsColor(kRed)) << frame;
    }
}

TEST_F(RendererTest, MasksTextAndAddedLightShareOneDrawCall) {
    // Each part has its own place in the picture: the clipped image around y = 600, the flag with
    // the green bar over it in the middle, the letter around y = -600.
    Show(R"(<Node>
        <Node y="600" width="100" height="100" clip="true"><Image width="400" height="400" rotation="30"/></Node>
        <Image sprite="flag"/>
        <Image width="300" height="60" color="#00ff00" additive="true"/>
        <Text y="-600" text="I" fontSize="400" outline="#ff0000"/></Node>)");
    EXPECT_EQ(renderer.DrawCalls(), 1);
    // The clip spans 50 units either way from (0, 600). The turned image reaches far beyond it, so
    // (40, 640) is white and (64, 600) is black only because of the mask.
    EXPECT_THAT(At(40, 640), IsColor(kWhite));
    EXPECT_THAT(At(64, 600), IsColor(kBlack));
    // Green added to red gives yellow; painted over it in the usual way, the bar would be plain
    // green.
    EXPECT_THAT(At(-50, 0), IsColor(0xffff00));
    EXPECT_THAT(At(0, -600), IsColor(kWhite));
    // Going up from the middle of the letter, the samples pass from its white face through the red
    // outline to the bare backdrop.
    EXPECT_THAT(At(0, -600 + 168), IsColor(kRed));
    EXPECT_THAT(At(0, -600 + 204), IsColor(kBlack));
}

TEST_F(RendererTest, GlowAndGleamLightOnlyThePicturesOwnShape) {
    Image& image = *Show("<Image sprite='flag' glowColor='#ffffff' gleamSeconds='1'/>")->GetComponent<Image>();
    image.SetGlow(0.5f);
    Draw();
    // Half of white is added to red: green and blue rise from 0 to about 0x80 while red is already
    // full.
    EXPECT_THAT(At(-50, 0), IsColor(0xff8080));
    EXPECT_THAT(At(-50, 80), IsColor(kBlack));

    // The glow goes first, so that light found below can come only from the gleam.
    image.SetGlow(0);
    image.PlayGleam();
    engine.RunFor(0.3f);
    Draw();
    // This point lies on the red half, whose blue channel is 0 without the gleam.
    EXPECT_GT(At(-70, 20) & 0xff, 100);
    EXPECT_THAT(At(-40, 80), IsColor(kBlack));
    EXPECT_THAT(At(80, -50), IsColor(kBlue));
    // Together with the 0.3 seconds above this passes the gleam's one second.
    engine.RunFor(1);
    EXPECT_FALSE(image.IsGleamPlaying());
}

TEST_F(RendererTest, AScrollingPatternKeepsItsPlaceWhenItsSpeedChanges) {
    Image& belt = *Show("<Image sprite='flag' type='tiled' scroll='1 0'/>")->GetComponent<Image>();
    engine.RunFor(2.5f);
    // By now the pattern has moved two and a half tiles, and the half that shows swaps red and
    // blue. An offset worked out as speed times time would jump back to 0 here and show red on the
    // left.
    belt.SetScrollSpeed({0, 0});
    engine.RunFor(0.3f);
    Draw();
    EXPECT_THAT(At(-80, 0), IsColor(kBlue));
    EXPECT_THAT(At(80, 0), IsColor(kRed));
}

TEST_F(RendererTest, AWideTargetIsLetterboxed) {
    // Large enough to cover the whole target, so that columns at the sides stay dark only if the
    // bars cut it off.
    Show("<Image width='9000' height='9000'/>");
    Draw({270, 270});
    // At one to two, a height of 270 leaves a width of 135, from column 67.5 to 202.5: 70 is just
    // inside, 64 and 205 just outside.
    EXPECT_EQ(picture.At(70, 135).r, 255);
    EXPECT_LT(picture.At(64, 135).r, 40);
    EXPECT_LT(picture.At(205, 135).r, 40);
}

TEST_F(RendererTest, ADeferredPictureIsLeftOutUntilTheWorkerHasMadeIt) {
    // Show would draw at once through Draw, which doesn't ask for misses to be deferred.
    Build("<Image sprite='flag' width='800' height='800'/>");
    renderer.DrawFrame(kSize, Atlas::Misses::Defer);
    picture = renderer.Capture();
    EXPECT_THAT(At(-200, 0), IsColor(kBlack));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Every try draws a new frame, as the finished picture has to be taken up by one. After ten
    // seconds the loop ends and the expectation below reports the failure.
    while (At(-200, 0) != kRed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        renderer.DrawFrame(kSize, Atlas::Misses::Defer);
        picture = renderer.Capture();
    }
    EXPECT_THAT(At(-200, 0), IsColor(kRed));
    EXPECT_THAT(At(200, 0), IsColor(kBlue));
}

TEST_F(RendererTest, AFrameWithMoreThanTheAtlasHoldsIsStillRight) {
    // Each takes a page, so the atlas must first grow and then be emptied in mid-frame.
    constexpr int kSprites = 10;
    std::string xml = "<Node>";
    // The sprites overlap almost entirely, but each is clear except for a square of 40 in its
    // middle, and the middles are 80 apart, so no square hides another. The colours differ by 20
    // in blue, well beyond the tolerance of IsColor, so a mix-up of two sprites shows.
    for (int i = 0; i < kSprites; ++i) {
        WriteSpriteFile(fmt::format("big{}.svg", i),
                        fmt::format(R"(<svg width="4200" height="4200"><rect x="2080" y="2080" width="40" height="40"
                                       fill="#{:06x}"/></svg>)",
                                    20 * (i + 1)));
        xml += fmt::format("<Image sprite='big{}' y='{}'/>", i, 80 * i);
    }
    Show(xml + "</Node>");
    EXPECT_EQ(renderer.DrawCalls(), 2);
    for (int i = 0; i < kSprites; ++i) EXPECT_THAT(At(0, 80 * i), IsColor(20 * (i + 1))) << i;
}

TEST_F(RendererTest, ExpectedGlyphsAreRasterisedAheadOnceEach) {
    Fonts& fonts = Engine::Current().Service<Fonts>();
    fonts.Expect("Русский");
    // The repeated word must add nothing: its seven letters are six different ones, as one is
    // doubled.
    fonts.Expect("한국어 Русский");
    // Р у с к и й, a space, and three syllables.
    EXPECT_EQ(fonts.Expected().size(), 10U);
    // The time allowed is far more than ten glyphs need, so that none is left over for want of it.
    renderer.Prewarm(std::chrono::minutes(1));
    EXPECT_TRUE(fonts.Expected().empty());
}

}  // namespace
