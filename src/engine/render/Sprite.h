// A named picture. Sprites live as long as the engine, so a plain pointer is all anyone holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct Drawing;

// Texture coordinates of a picture's bottom left and top right corners, on one of the atlas's pages.
struct AtlasRegion {
    glm::vec2 min;
    glm::vec2 max;
    float page;
};

struct Sprite {
    // Where the atlas found the sprite's drawing last, at which of its resolutions and in which filling of its pages: a
    // frame asks for several hundred sprites, and finding one again is then a comparison in a line that drawing reads
    // anyway. It names the drawing it was found for, so that a copy given a drawing of its own (a recoloured sprite)
    // never takes its original's place. The atlas alone writes it, on the main thread.
    struct AtlasPlace {
        const Drawing* drawing = nullptr;
        int generation = 0;
        int level = 0;
        AtlasRegion region{};
    };

    bool HasBorders() const { return slice.left + slice.bottom + slice.right + slice.top > 0; }

    // What drawing reads of every sprite drawn comes first, to share a cache line. In local units.
    Vec2 size{};
    // A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    std::shared_ptr<const Drawing> drawing;
    mutable AtlasPlace atlasPlace;
    // The borders that do not stretch in a sliced image.
    Insets slice;
    std::string name;

    // What it covers at its own size, with its pivot on the origin.
    Rect AroundPivot() const { return {-pivot * size, (1.0f - pivot) * size}; }
};

namespace Sprites {
// An unknown name is reported and gives null; an empty one gives null quietly.
const Sprite* Find(std::string_view name);
bool Exists(std::string_view name);
}  // namespace Sprites
