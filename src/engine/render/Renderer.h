// Draws the current engine's scene. It needs a current OpenGL context, and must not outlive that or the engine.
#pragma once

#include "engine/platform/LargePages.h"
#include "engine/render/Batcher.h"
#include "engine/render/FrameDrawList.h"
#include "engine/ui/Canvas.h"

class Renderer final {
public:
    // Sprites are sharpest when the screen is this many of their units high.
    explicit Renderer(float unitsHigh = Canvas::kHeight) : unitsHigh(unitsHigh) {}

    // A running game defers what it has yet to rasterise; then the picture depends on the machine's speed.
    void DrawFrame(Vec2Int target, Atlas::Misses misses = Atlas::Misses::Rasterise);
    // Spends about this long on rasterising sprites before they are needed. Call it after a frame.
    void Prewarm(std::chrono::nanoseconds budget);
    // Waits for the GPU, for a loop that has no window to hold it back.
    void Finish() const { gpu.Finish(); }
    // What the last frame drew.
    Bitmap Capture() const { return gpu.ReadPixels(lastTarget); }

    // Of the last frame.
    int DrawCalls() const { return gpu.DrawCalls(); }
    std::chrono::nanoseconds DriverTime() const { return gpu.DriverTime(); }

private:
    // Draws the graphic anew beside what was repeated for it, and reports a difference.
    void CheckRepeated(const FrameDrawList::Entry& entry);
    // Before the entry `drawn` is drawn: fetches what the next ones will read.
    static void Expect(const std::vector<FrameDrawList::Entry*>& entries, std::size_t drawn);

    float unitsHigh;
    Gpu gpu;
    Batcher batcher{gpu};
    FrameDrawList list;
    Vec2Int lastTarget{0};
    std::optional<std::vector<std::string>> coldStems;
    LargePages::HeapFollower heap;
};
