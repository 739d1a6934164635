// The painter of the real screen: it turns what graphics draw into one list of triangles.
#pragma once

#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Patches.h"

struct PlacedGlyph;

class Batcher final : public Painter {
public:
    explicit Batcher(Gpu& gpu);

    Atlas& GetAtlas() { return atlas; }
    void SetView(const Affine& newWorldToScreen) { worldToScreen = newWorldToScreen; }
    // For all that is drawn from now on. The clip is in world units; none means the whole screen.
    void SetGroup(float newAlpha, const std::optional<Rect>& worldClip);
    void Flush();

    void Draw(const Sprite* sprite, const Affine& toWorld, const Rect& rect, const Paint& paint,
              const Rect& part) override;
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

    Gpu& gpu;
    Atlas atlas;
    Affine worldToScreen;
    float alpha = 1;
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
