// How a sprite is laid over a rectangle: as a grid whose columns and rows each show a stretch of it.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Painter.h"

struct Patches {
    // A column or a row: from where to where it lies, and the fractions of the sprite it shows.
    struct Strip {
        float from, to;
        float partFrom, partTo;
    };

    // Up to three strips need no memory from the heap; only tiling makes more.
    class Strips final {
    public:
        void Add(Strip strip);
        std::span<const Strip> All() const { return many.empty() ? std::span(few.data(), count) : std::span(many); }

    private:
        std::array<Strip, 3> few{};
        std::size_t count = 0;
        std::vector<Strip> many;
    };

    static Patches Whole(const Sprite* sprite, const Rect& rect);
    // Borders that do not fit shrink, all alike, so that corners stay round.
    static Patches Sliced(const Sprite& sprite, const Rect& rect);
    static Patches Tiled(const Sprite& sprite, const Rect& rect, Vec2 offset);

    Strips columns;
    Strips rows;
    // How much larger than its own size the sprite's detail is drawn.
    Vec2 magnification{1};
};

// The points p with dot(normal, p) >= offset.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

// All that an image asks to have drawn, in its local space.
struct Picture {
    const Sprite* sprite = nullptr;
    Rect rect;
    const Patches* patches = nullptr;
    Paint paint;
    // At most two; only what lies in all of them shows.
    std::span<const HalfPlane> cuts;
    // How far the band of light has crossed the rectangle; it shows between 0 and 1.
    float gleam = 0;
};
