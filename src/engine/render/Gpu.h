// All that the renderer asks of OpenGL ES: one shader, one array of atlas pages, and triangles. It needs a current
// context for as long as it lives.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Polygon.h"

class Gpu final {
public:
    static constexpr int kPageSize = 2048;

    // Throws when the shader does not compile.
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Clears the whole target and draws into the given pixels of it from now on.
    void BeginFrame(glm::ivec2 corner, glm::ivec2 size);
    // z is the page; pages are added as needed.
    void Upload(glm::ivec3 corner, const Bitmap& bitmap);
    // Positions are in pixels from the bottom left corner given to BeginFrame. The vertices are numbered from the
    // first kept one, and the fresh ones from `freshBase` on: the numbers between are not drawn. The kept ones before
    // `keptUnchanged` are those handed over in the last draw, unchanged: they lie in the GPU's buffer already.
    void Draw(std::span<const Vertex> kept, std::size_t keptUnchanged, std::uint32_t freshBase,
              std::span<const Vertex> fresh, std::span<const std::uint32_t> indices);
    void Finish() const;
    Bitmap ReadPixels(glm::ivec2 size) const;

    // Since BeginFrame.
    int DrawCalls() const { return drawCalls; }
    std::chrono::nanoseconds DriverTime() const { return driverTime; }

private:
    void GrowPages(int count);

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    // What the buffers have room for; growing one loses what it held.
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
    unsigned pages = 0;
    int pageCount = 0;
    int drawCalls = 0;
    std::chrono::nanoseconds driverTime{0};
};
