/*
 * Prepares pixels in place for blending and row order, makes bordered copies for the atlas, and
 * writes PNG files through SDL.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/SdlHandles.h"

Bitmap::Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, Pixel(0)) {}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and becomes 101. A
        // second call would darken the pixels again.
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

void Bitmap::FlipRows() {
    // The middle row of an odd height stays put.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

Bitmap Bitmap::Extruded() const {
    Bitmap result(size + 2);
    for (int y = 0; y < result.size.y; ++y) {
        // Clamping repeats the first and last rows, so the bitmap needs at least one pixel.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, size.y - 1));
        result.At(0, y) = row[0];
        std::copy_n(row, size.x, &result.At(1, y));
        result.At(size.x + 1, y) = row[size.x - 1];
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), size.x, size.y, 32,
                                                                size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}
