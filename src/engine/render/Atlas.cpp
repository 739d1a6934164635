#include "engine/render/Atlas.h"

#include "engine/Engine.h"
#include "engine/platform/Process.h"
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
// A glyph's distance field takes about half a millisecond, and emptied pages leave every label on screen to do again:
// a frame spends no more than this on them, and the rest of the text comes in over the next few frames.
constexpr std::chrono::microseconds kGlyphTimePerFrame(3000);

// Where a pointer is remembered among 2^bits places: the high bits of its product with the golden ratio, which spread
// neighbouring allocations apart.
template <std::size_t bits>
std::size_t PlaceOf(const void* pointer) {
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(pointer) * kGoldenRatio) >> (64 - bits));
}

// Every atlas's fillings are numbered apart, so that a sprite's remembered place never stands for another atlas's.
int lastGeneration = 0;

}  // namespace

Atlas::Atlas(Gpu& gpu, std::function<void()> beforeEviction)
    : gpu(gpu),
      beforeEviction(std::move(beforeEviction)),
      packer(Gpu::kPageSize, kMaxPages),
      generation(++lastGeneration) {}

void Atlas::BeginFrame(float newPixelsPerUnit, Misses newMisses) {
    misses = newMisses;
    glyphTime = {};
    if (std::abs(newPixelsPerUnit - pixelsPerUnit) > kTolerableDrift * pixelsPerUnit) {
        pixelsPerUnit = newPixelsPerUnit;
        Clear();
    }
    for (RasterWorker::Result& result : worker.TakeFinished()) {
        if (result.job.generation != generation) continue;
        const void* drawing = result.job.drawing.get();
        deferred.erase({drawing, result.job.level});
        // A frame that had to be complete may have made it meanwhile.
        if (LevelsOf(drawing)[result.job.level]) continue;
        const Region region = Add(result.bitmap);
        LevelsOf(drawing)[result.job.level] = region;
    }
}

Atlas::Region Atlas::Solid() {
    if (!solid) {
        Bitmap white({1, 1});
        white.At(0, 0) = Bitmap::Pixel(255);
        solid = Add(white.Extruded());
    }
    return *solid;
}

Atlas::Region Atlas::Blank() {
    if (!blank) blank = Add(Bitmap({1, 1}).Extruded());
    return *blank;
}

Atlas::Region Atlas::Of(const Sprite& sprite, float magnification) {
    const std::size_t level = LevelFor(sprite, magnification);
    Sprite::AtlasPlace& place = sprite.atlasPlace;
    // A region stays where it is until the pages are emptied.
    if (place.drawing == sprite.drawing.get() && place.generation == generation &&
        place.level == static_cast<int>(level)) {
        return place.region;
    }
    const Levels& levels = LevelsOf(sprite.drawing.get());
    if (levels[level]) {
        place = {sprite.drawing.get(), generation, static_cast<int>(level), *levels[level]};
        return *levels[level];
    }
    if (misses == Misses::Rasterise) return Rasterise(sprite, level);
    Defer(sprite, level);
    ++standIns;
    // The nearest resolution there is stands in, and a blur beats a gap.
    for (std::size_t distance = 1; distance < levels.size(); ++distance) {
        if (level >= distance && levels[level - distance]) return *levels[level - distance];
        if (level + distance < levels.size() && levels[level + distance]) return *levels[level + distance];
    }
    return Blank();
}

Atlas::Region Atlas::Of(const Glyph& glyph) {
    RememberedGlyph& remembered = rememberedGlyphs[PlaceOf<kRememberedBits>(&glyph)];
    if (remembered.glyph == &glyph) return remembered.region;
    if (const auto known = glyphs.find(&glyph); known != glyphs.end()) {
        remembered = {&glyph, known->second};
        return known->second;
    }
    if (misses == Misses::Defer && glyphTime >= kGlyphTimePerFrame) {
        ++standIns;
        return Blank();
    }
    const std::chrono::nanoseconds start = Process::ThreadTime();
    const Region region = Rasterise(glyph);
    glyphTime += Process::ThreadTime() - start;
    return region;
}

void Atlas::Prepare(const Glyph& glyph) {
    if (!glyphs.contains(&glyph)) Rasterise(glyph);
}

Atlas::Region Atlas::Rasterise(const Glyph& glyph) {
    const Region region = Add(Engine::Current().Service<Fonts>().Rasterise(glyph).Extruded());
    return glyphs[&glyph] = region;
}

void Atlas::Prepare(const Sprite& sprite) {
    if (packer.PagesInUse() > kMaxPreparedPages || sprite.size.x * sprite.size.y > kLargestPreparedArea) return;
    const std::size_t level = LevelFor(sprite, pixelsPerUnit);
    if (!LevelsOf(sprite.drawing.get())[level]) Rasterise(sprite, level);
}

Atlas::Levels& Atlas::LevelsOf(const void* drawing) {
    RememberedSprite& remembered = rememberedSprites[PlaceOf<kRememberedBits>(drawing)];
    if (remembered.drawing != drawing) remembered = {drawing, &sprites[drawing]};
    return *remembered.levels;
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

glm::ivec2 Atlas::PixelsOf(const Sprite& sprite, std::size_t level) const {
    constexpr int kLargestSide = Gpu::kPageSize - 2;
    const Vec2 size = sprite.size * pixelsPerUnit * kResolutions[level];
    return glm::clamp(Vec2Int(RoundToInt(size.x), RoundToInt(size.y)), 1, kLargestSide);
}

Atlas::Region Atlas::Rasterise(const Sprite& sprite, std::size_t level) {
    const Region region = Add(RasterWorker::Rasterise(*sprite.drawing, PixelsOf(sprite, level)));
    LevelsOf(sprite.drawing.get())[level] = region;
    return region;
}

void Atlas::Defer(const Sprite& sprite, std::size_t level) {
    if (!deferred.insert({sprite.drawing.get(), level}).second) return;
    worker.Ask(
        {.drawing = sprite.drawing, .pixels = PixelsOf(sprite, level), .level = level, .generation = generation});
}

Atlas::Region Atlas::Add(const Bitmap& extruded) {
    std::optional<glm::ivec3> corner = packer.Place(extruded.Size());
    if (!corner) {
        beforeEviction();
        Clear();
        corner = packer.Place(extruded.Size());
    }
    gpu.Upload(*corner, extruded);

    // The bitmap's rows run downwards.
    constexpr float kPage = Gpu::kPageSize;
    const Vec2 topLeft = Vec2(*corner) + 1.0f;
    const Vec2 size = extruded.Size() - 2;
    return {(topLeft + Vec2(0, size.y)) / kPage, (topLeft + Vec2(size.x, 0)) / kPage, static_cast<float>(corner->z)};
}

void Atlas::Clear() {
    packer.Clear();
    solid.reset();
    blank.reset();
    sprites.clear();
    glyphs.clear();
    rememberedSprites.fill({});
    rememberedGlyphs.fill({});
    deferred.clear();
    generation = ++lastGeneration;
}
