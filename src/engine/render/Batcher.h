// The painter of the real screen: it turns what graphics draw into one list of triangles.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Patches.h"

struct PlacedGlyph;

//
// What a graphic drew and draws again unchanged stays where it is in a store of kept vertices, from frame to frame,
// and the frame only lists its triangles again: copying the vertices of a late frame every frame cost more than any
// graphic's drawing. A graphic is copied into the store when it is first repeated, and the store is written afresh
// once most of it is forgotten. The GPU is handed only what the store gained since the last draw.
class Batcher final : public Painter {
public:
    // Where the triangles of one graphic lie among those of a frame. Vertices are numbered as the GPU has them: the
    // kept ones first, then, from `freshBase` on, those drawn in the frame.
    struct Written {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    explicit Batcher(Gpu& gpu);

    Atlas& GetAtlas() { return atlas; }
    // Starts a frame seen through that view. The last frame's triangles are kept for it to repeat.
    void BeginFrame(const Affine& newWorldToScreen);
    // Draws the frame.
    void EndFrame();
    // For all that is drawn from now on. The clip is in world units; none means the whole screen.
    void SetGroup(float newAlpha, const std::optional<Rect>& worldClip);

    // What comes after this is written from here on.
    Written Mark() const;
    Written WrittenSince(const Written& mark) const;
    // Forgets what was written since `mark`.
    void DropSince(const Written& mark);
    // Whether the last frame's triangles are all at hand, in this view and with the atlas's pictures where they were.
    bool CanRepeat() const;
    // Writes again, for this frame, what the last one wrote there.
    Written Repeat(const Written& last);
    // Whether two writings are the same triangles.
    bool AreSame(const Written& a, const Written& b) const;

    void Draw(const Sprite* sprite, const Affine& toWorld, const Rect& rect, const Paint& paint,
              const Rect& part) override;
    void DrawFigure(std::span<const FigurePart> parts) override;
    void DrawPicture(const Picture& picture, const Affine& toWorld) override;
    void DrawText(const TextLayout& layout, const Affine& toWorld, const TextPaint& paint) override;

private:
    using Quad = std::array<Vertex, 4>;

    // How the glyphs of one layer of a label are drawn. Lengths are in ems.
    struct GlyphLayer {
        float thickening = 0;
        Vec2 offset{};
    };

    Atlas::Region RegionOf(const Sprite* sprite, const Affine& toScreen, Vec2 magnification);
    Quad GlyphQuad(const PlacedGlyph& placed, const GlyphLayer& layer, float pixelsPerUnit);
    void AddGleam(Polygon polygon, const Picture& picture, const Affine& toScreen);
    // Both take positions in the space that `toScreen` maps.
    void Add(Quad& quad, const Affine& toScreen);
    void Add(Polygon& polygon, const Affine& toScreen);
    void Append(std::span<const Vertex> fan);
    // Draws what is written so far, handing the GPU only the kept vertices it lacks.
    void HandOver();
    // Draws what is written so far; the atlas does so before it empties its pages.
    void Flush();

    std::uint32_t NextFresh() const { return freshBase + static_cast<std::uint32_t>(fresh.size()); }
    std::span<const Vertex> VerticesOf(const Written& written) const;
    // Copies what the last frame wrote there to the end of the kept store.
    Written Keep(const Written& last, std::span<const Vertex> from);

    Gpu& gpu;
    Atlas atlas;
    Affine worldToScreen;
    float alpha = 1;
    std::optional<Rect> clip;
    std::vector<Vertex> kept;
    // While the kept store is written afresh, the one it is copied from.
    std::vector<Vertex> lastKept;
    bool isRewritingKept = false;
    // How much of the kept store the frame uses.
    std::size_t keptInUse = 0;
    // How much of the kept store the GPU was handed in the last draw and holds unchanged.
    std::size_t keptHandedOver = 0;
    // Past all that the kept store can grow to in a frame, so that the fresh vertices' numbers hold from the first.
    std::uint32_t freshBase = 0;
    std::vector<Vertex> fresh;
    std::vector<std::uint32_t> indices;
    // The last frame's, while it was drawn in one piece.
    std::uint32_t lastFreshBase = 0;
    std::vector<Vertex> lastFresh;
    std::vector<std::uint32_t> lastIndices;
    bool isLastFrameWhole = false;
    bool isFrameWhole = true;
    int lastGeneration = 0;
};
