// A named picture. Sprites live as long as the engine, so a plain pointer is all anyone holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct Drawing;

struct Sprite {
    bool HasBorders() const { return slice.left + slice.bottom + slice.right + slice.top > 0; }

    // What drawing reads of every sprite drawn comes first, to share a cache line. In local units.
    Vec2 size{};
    // A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    std::shared_ptr<const Drawing> drawing;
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
