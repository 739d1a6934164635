// Keeps sprites and glyphs on the GPU's pages, rasterising each when it is first drawn.
//
// A sprite is rasterised at the screen's resolution, and again at half, double and so on when it is drawn much smaller
// or larger than its own size, so that it is neither ragged nor blurred. A running game has that done on a worker
// thread and draws a coarser or finer copy, or at first sight nothing, for the frames until it is ready.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/render/Gpu.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Sprite.h"

struct Glyph;

class Atlas final {
public:
    using Region = AtlasRegion;

    // How a frame treats a sprite that it has not rasterised at the resolution it needs.
    enum class Misses {
        // Rasterised there and then, so that the frame shows everything, as a screenshot must.
        Rasterise,
        // Handed to the worker, which a later frame takes it from.
        Defer,
    };

    // Full pages are emptied all at once; `beforeEviction` must draw whatever still points into them.
    Atlas(Gpu& gpu, std::function<void()> beforeEviction);

    // Takes up what the worker has finished since the last frame.
    void BeginFrame(float newPixelsPerUnit, Misses newMisses);

    Region Solid();
    // `magnification` is the screen pixels that one unit of the sprite covers.
    Region Of(const Sprite& sprite, float magnification);
    // A running game rasterises glyphs for a few milliseconds a frame; one left over draws nothing until a later frame.
    Region Of(const Glyph& glyph);
    // Rasterises a small sprite ahead of its first use, while there is room to spare.
    void Prepare(const Sprite& sprite);
    // Rasterises a glyph ahead of its first use, whatever this frame has spent.
    void Prepare(const Glyph& glyph);

    // Grows whenever a frame is handed a stand-in for a picture not yet rasterised, which a later frame replaces.
    int StandIns() const { return standIns; }
    // Changes whenever the pages are emptied, which moves every picture; no two atlases share one.
    int Generation() const { return generation; }

private:
    static constexpr std::array kResolutions = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    using Levels = std::array<std::optional<Region>, kResolutions.size()>;
    // A frame asks for some hundreds of pictures, over a thousand times: the last ones found are kept in front of the
    // maps, whose search costs a hash and, with the caches cold after the renderer's threads, two misses. A map's
    // values stay where they are until it is cleared.
    static constexpr std::size_t kRememberedBits = 9;
    struct RememberedSprite {
        const void* drawing = nullptr;
        Levels* levels = nullptr;
    };
    struct RememberedGlyph {
        const Glyph* glyph = nullptr;
        Region region{};
    };

    Levels& LevelsOf(const void* drawing);
    std::size_t LevelFor(const Sprite& sprite, float magnification) const;
    glm::ivec2 PixelsOf(const Sprite& sprite, std::size_t level) const;
    Region Rasterise(const Sprite& sprite, std::size_t level);
    void Defer(const Sprite& sprite, std::size_t level);
    Region Blank();
    Region Rasterise(const Glyph& glyph);
    // Takes a bitmap that has been extruded already.
    Region Add(const Bitmap& extruded);
    void Clear();

    Gpu& gpu;
    std::function<void()> beforeEviction;
    ShelfPacker packer;
    float pixelsPerUnit = 0;
    Misses misses = Misses::Rasterise;
    // The processor time that this frame has spent on glyphs.
    std::chrono::nanoseconds glyphTime{};
    std::optional<Region> solid;
    std::optional<Region> blank;
    // By drawing, which a sprite shares with its aliases.
    std::unordered_map<const void*, Levels> sprites;
    std::unordered_map<const Glyph*, Region> glyphs;
    std::array<RememberedSprite, 1 << kRememberedBits> rememberedSprites{};
    std::array<RememberedGlyph, 1 << kRememberedBits> rememberedGlyphs{};
    // What the worker has been asked for since the atlas was last emptied; a result from before that is dropped.
    std::set<std::pair<const void*, std::size_t>> deferred;
    int generation;
    int standIns = 0;
    RasterWorker worker;
};
