// Where graphics put their quads. It applies the alpha and the clip rectangle of the graphic being drawn.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

struct Picture;
struct Sprite;
struct TextLayout;
struct TextPaint;

struct Paint {
    Color tint;
    // The picture is blended toward this colour by its alpha, keeping its own shape.
    Color fill = Color::Clear();
    bool isAdditive = false;
};

// One picture of a figure: a sprite around its pivot, placed in the world.
struct FigurePart {
    const Sprite* sprite = nullptr;
    Affine toWorld;
    Paint paint;
};

// A list for a figure's parts while they are gathered for drawing, shared by all figures: drawing is the main thread's
// alone, and one list stays warm.
std::vector<FigurePart>& FigureParts();

class Painter {
public:
    virtual ~Painter() = default;

    // Draws the `part` of a sprite (fractions, y up) over `rect`, in the space that `toWorld` maps.
    // Without a sprite the rectangle is solid.
    virtual void Draw(const Sprite* sprite, const Affine& toWorld, const Rect& rect, const Paint& paint,
                      const Rect& part = {{0, 0}, {1, 1}}) = 0;
    // Draws the parts in order, each as Draw would draw its whole sprite around its pivot.
    virtual void DrawFigure(std::span<const FigurePart> parts);
    virtual void DrawPicture(const Picture& picture, const Affine& toWorld) = 0;
    virtual void DrawText(const TextLayout& layout, const Affine& toWorld, const TextPaint& paint) = 0;
};
