/*
 * FigureParts keeps its contents between calls, and DrawFigure needs a sprite in every part, since
 * it reads the pivot rectangle.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

std::vector<FigurePart>& FigureParts() {
    static std::vector<FigurePart> parts;
    return parts;
}

void Painter::DrawFigure(std::span<const FigurePart> parts) {
    for (const FigurePart& part : parts) Draw(part.sprite, part.toWorld, part.sprite->AroundPivot(), part.paint);
}
