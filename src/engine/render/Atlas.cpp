#include "engine/render/Atlas.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/sprites/Drawing.h"
#include "engine/text/Fonts.h"

namespace {

constexpr int kMaxPages = 8;
constexpr int kMaxPreparedPages = 2;
constexpr float kLargestPreparedArea = 320 * 320;
// A picture may be blown up this much before a finer one is made.
constexpr float kTolerableBlur = 1.15f;
// Finer resolutions than the screen's own are for small sprites only.
constexpr float kLargestMagnifiedSide = 1024;
// While a window is being resized, the atlas is kept until the resolution is this far off.
constexpr float kTolerableDrift = 0.08f;

}  // namespace

Atlas::Atlas(Gpu& gpu, std::function<void()> beforeEviction)
    : gpu(gpu), beforeEviction(std::move(beforeEviction)), packer(Gpu::kPageSize, kMaxPages) {}

void Atlas::BeginFrame(float newPixelsPerUnit, std::chrono::nanoseconds budget) {
    timeLeft = budget;
    if (std::abs(newPixelsPerUnit - pixelsPerUnit) <= kTolerableDrift * pixelsPerUnit) return;
    pixelsPerUnit = newPixelsPerUnit;
    Clear();
}

Atlas::Region Atlas::Solid() {
    if (!solid) {
        Bitmap white({1, 1});
        white.At(0, 0) = Bitmap::Pixel(255);
        solid = Add(white);
    }
    return *solid;
}

Atlas::Region Atlas::Of(const Sprite& sprite, float magnification) {
    const std::size_t level = LevelFor(sprite, magnification);
    const Levels& levels = sprites[sprite.drawing.get()];
    if (levels[level]) return *levels[level];
    if (timeLeft.count() <= 0) {
        // A far coarser picture would be seen to sharpen, so only the next one down will do.
        for (std::size_t other = level > 0 ? level - 1 : 0; other < levels.size(); ++other) {
            if (levels[other]) return *levels[other];
        }
    }
    return Rasterise(sprite, level);
}

Atlas::Region Atlas::Of(const Glyph& glyph) {
    if (const auto known = glyphs.find(&glyph); known != glyphs.end()) return known->second;
    const Region region = Add(Engine::Current().Service<Fonts>().Rasterise(glyph));
    return glyphs[&glyph] = region;
}

void Atlas::Prepare(const Sprite& sprite) {
    if (packer.PagesInUse() > kMaxPreparedPages || sprite.size.x * sprite.size.y > kLargestPreparedArea) return;
    const std::size_t level = LevelFor(sprite, pixelsPerUnit);
    if (!sprites[sprite.drawing.get()][level]) Rasterise(sprite, level);
}

std::size_t Atlas::LevelFor(const Sprite& sprite, float magnification) const {
    const float side = std::max(sprite.size.x, sprite.size.y) * pixelsPerUnit;
    std::size_t level = 0;
    for (; level + 1 < kResolutions.size(); ++level) {
        const float finer = kResolutions[level + 1];
        const bool isSharp = kResolutions[level] * pixelsPerUnit * kTolerableBlur >= magnification;
        if (isSharp || (finer > 1 && side * finer > kLargestMagnifiedSide)) break;
    }
    return level;
}

Atlas::Region Atlas::Rasterise(const Sprite& sprite, std::size_t level) {
    const auto start = std::chrono::steady_clock::now();
    constexpr int kLargestSide = Gpu::kPageSize - 2;
    const Vec2 size = sprite.size * pixelsPerUnit * kResolutions[level];
    Bitmap bitmap =
        sprite.drawing->Rasterise(glm::clamp(Vec2Int(RoundToInt(size.x), RoundToInt(size.y)), 1, kLargestSide));
    bitmap.Premultiply();
    const Region region = Add(bitmap);
    sprites[sprite.drawing.get()][level] = region;
    timeLeft -= std::chrono::steady_clock::now() - start;
    return region;
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.Extruded();
    std::optional<glm::ivec3> corner = packer.Place(padded.Size());
    if (!corner) {
        beforeEviction();
        Clear();
        corner = packer.Place(padded.Size());
    }
    gpu.Upload(*corner, padded);

    // The bitmap's rows run downwards.
    constexpr float kPage = Gpu::kPageSize;
    const Vec2 topLeft = Vec2(*corner) + 1.0f;
    const Vec2 size = bitmap.Size();
    return {(topLeft + Vec2(0, size.y)) / kPage, (topLeft + Vec2(size.x, 0)) / kPage, static_cast<float>(corner->z)};
}

void Atlas::Clear() {
    packer.Clear();
    solid.reset();
    sprites.clear();
    glyphs.clear();
}
