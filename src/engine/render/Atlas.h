// Keeps sprites and glyphs on the GPU's pages, rasterising each when it is first drawn.
//
// A sprite is rasterised at the screen's resolution, and again at half, double and so on when it is drawn much smaller
// or larger than its own size, so that it is neither ragged nor blurred.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/render/Gpu.h"
#include "engine/render/ShelfPacker.h"

struct Glyph;
struct Sprite;

class Atlas final {
public:
    // Texture coordinates of a picture's bottom left and top right corners.
    struct Region {
        glm::vec2 min;
        glm::vec2 max;
        float page;
    };

    // Full pages are emptied all at once; `beforeEviction` must draw whatever still points into them.
    Atlas(Gpu& gpu, std::function<void()> beforeEviction);

    // Once rasterising has taken longer than the budget, the frame makes do with the resolutions there are.
    void BeginFrame(float newPixelsPerUnit, std::chrono::nanoseconds budget);

    Region Solid();
    // `magnification` is the screen pixels that one unit of the sprite covers.
    Region Of(const Sprite& sprite, float magnification);
    Region Of(const Glyph& glyph);
    // Rasterises a small sprite ahead of its first use, while there is room to spare.
    void Prepare(const Sprite& sprite);

private:
    static constexpr std::array kResolutions = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    using Levels = std::array<std::optional<Region>, kResolutions.size()>;

    std::size_t LevelFor(const Sprite& sprite, float magnification) const;
    Region Rasterise(const Sprite& sprite, std::size_t level);
    Region Add(const Bitmap& bitmap);
    void Clear();

    Gpu& gpu;
    std::function<void()> beforeEviction;
    ShelfPacker packer;
    float pixelsPerUnit = 0;
    std::chrono::nanoseconds timeLeft{0};
    std::optional<Region> solid;
    // By drawing, which a sprite shares with its aliases.
    std::unordered_map<const void*, Levels> sprites;
    std::unordered_map<const Glyph*, Region> glyphs;
};
