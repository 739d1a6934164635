// A picture in main memory, on its way from the rasteriser to the atlas or from the screen to a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

class Bitmap final {
public:
    using Pixel = glm::vec<4, std::uint8_t>;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    // Rows run from the top down.
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    void Premultiply();
    void FlipRows();
    // A copy one pixel larger on every side, its edges repeated, so that filtering never reads a neighbour in the
    // atlas.
    Bitmap Extruded() const;
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};
