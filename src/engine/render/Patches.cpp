/*
 * Splits a rectangle into columns and rows independently, each strip pairing a stretch of the
 * rectangle with the fractions of the sprite shown there.
 */
#include "engine/render/Patches.h"

#include "engine/render/Sprite.h"

namespace {

// Bounds the work of tiling a speck over something huge.
constexpr int kMaxTiles = 512;

// From 0 to 100 with borders 10 and 20, length 50 and scale 1, the strips are 0-10, 10-80 and
// 80-100, showing 0-0.2, 0.2-0.6 and 0.6-1.
Patches::Strips Slice(float from, float to, float first, float last, float length, float scale) {
    const float innerFrom = from + first * scale;
    const float innerTo = to - last * scale;
    Patches::Strips strips;
    strips.Add({from, innerFrom, 0, first / length});
    strips.Add({innerFrom, innerTo, first / length, 1 - last / length});
    strips.Add({innerTo, to, 1 - last / length, 1});
    return strips;
}

// From 0 to 25 with length 10 and offset 0.25, tiling starts at -2.5 and the ends are trimmed:
// 0-7.5 shows 0.25-1, 17.5-25 shows 0-0.75.
Patches::Strips Tile(float from, float to, float length, float offset) {
    const float origin = from - Repeat(offset, 1) * length;
    const int count = std::min(CeilToInt((to - origin) / length), kMaxTiles);
    Patches::Strips strips;
    for (int i = 0; i < count; ++i) {
        const float tile = origin + i * length;
        const float start = std::max(from, tile);
        const float end = std::min(to, origin + (i + 1) * length);
        strips.Add({start, end, (start - tile) / length, (end - tile) / length});
    }
    return strips;
}

}  // namespace

void Patches::Strips::Add(Strip strip) {
    // Empty strips are dropped, such as a border of width 0.
    if (strip.to <= strip.from) return;
    if (count < few.size()) {
        few[count++] = strip;
        return;
    }
    // The fourth strip moves the first three over, because All reads only `many` once it is
    // filled.
    if (many.empty()) many.assign(few.begin(), few.end());
    many.push_back(strip);
}

Patches Patches::Whole(const Sprite* sprite, const Rect& rect) {
    Patches patches;
    patches.columns.Add({rect.min.x, rect.max.x, 0, 1});
    patches.rows.Add({rect.min.y, rect.max.y, 0, 1});
    if (sprite) patches.magnification = rect.Size() / sprite->size;
    return patches;
}

Patches Patches::Sliced(const Sprite& sprite, const Rect& rect) {
    const Insets& slice = sprite.slice;
    const Vec2 borders(slice.left + slice.right, slice.bottom + slice.top);
    float scale = 1;
    for (const int axis : {0, 1}) {
        // Borders of 40 in a width of 30 give 0.75, which then applies to both axes.
        if (borders[axis] > rect.Size()[axis]) scale = std::min(scale, rect.Size()[axis] / borders[axis]);
    }
    return {Slice(rect.min.x, rect.max.x, slice.left, slice.right, sprite.size.x, scale),
            Slice(rect.min.y, rect.max.y, slice.bottom, slice.top, sprite.size.y, scale), Vec2(scale)};
}

Patches Patches::Tiled(const Sprite& sprite, const Rect& rect, Vec2 offset) {
    return {Tile(rect.min.x, rect.max.x, sprite.size.x, offset.x),
            Tile(rect.min.y, rect.max.y, sprite.size.y, offset.y)};
}
