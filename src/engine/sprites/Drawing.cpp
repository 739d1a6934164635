/*
 * Wraps the shapes in an SVG document whose view box is the drawing's box, lets SDL_image
 * rasterise it and copies the result into a bitmap.
 */
#include "engine/sprites/Drawing.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/platform/SdlHandles.h"

Bitmap Drawing::Rasterise(glm::ivec2 pixels) const {
    const std::string document =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    pixels.x, pixels.y, corner.x, corner.y, size.x, size.y, shapes);
    // Reads straight from the document's memory without copying it, so the string must outlive
    // this handle.
    const std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>> source(
        SDL_RWFromConstMem(document.data(), document.size()));
    const SdlSurface surface(IMG_LoadSVG_RW(source.get()));
    if (!surface || surface->w != pixels.x || surface->h != pixels.y) {
        throw std::runtime_error(fmt::format("cannot rasterise a sprite: {}", SDL_GetError()));
    }

    Bitmap bitmap(pixels);
    for (int y = 0; y < pixels.y; ++y) {
        // Copied row by row, since a surface's pitch may be larger than the bytes of its pixels.
        const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, pixels.x * sizeof(Bitmap::Pixel));
    }
    return bitmap;
}
