/*
 * Turns sprites, pictures and labels into shaded quads or polygons in screen space and appends
 * them to one vertex and one index list. Each drawing call asks the atlas for a region first,
 * because that may empty the pages and flush the lists, then maps and clips its corners and ends
 * in Append. A frame runs from BeginFrame through SetGroup and the drawing calls to EndFrame,
 * which draws the lists and sets them aside, so that Repeat can reuse their vertices and indices
 * next frame.
 */
#include "engine/render/Batcher.h"

#include <cstring>
#include <ranges>

#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPaint.h"

namespace {

constexpr Vec2 kGleamDirection(0.87f, -0.5f);
// Half the band's width, as a share of the picture's extent along that direction.
constexpr float kGleamHalfWidth = 0.16f;
constexpr float kGleamBrightness = 0.7f;

glm::vec3 Rgb(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)};
}

// The colour channels carry the alpha too: (1, 0.5, 0) with alpha 0.5 in a group of 0.5 gives
// (0.25, 0.125, 0, 0.25).
glm::vec4 Premultiplied(Color color, float alpha) {
    return glm::vec4(Rgb(color), 1) * (Clamp01(color.a) * alpha);
}

// A vertex with all but its position and its texel.
Vertex Shade(const Paint& paint, float groupAlpha) {
    const float alpha = Clamp01(paint.tint.a) * groupAlpha;
    // The fill's alpha moves the colour from the tint to the light: with alpha 0.8 and phase 0.25,
    // the tint keeps 0.6 of its colour and the light gets 0.2 of the fill's, while the tint's
    // alpha stays 0.8.
    const float phase = Clamp01(paint.fill.a);
    // Under premultiplied blending, a colour with no alpha is simply added.
    return {.contrast = {1, 0},
            .tint = {Rgb(paint.tint) * (alpha * (1 - phase)), paint.isAdditive ? 0 : alpha},
            .light = Rgb(paint.fill) * (alpha * phase)};
}

// Counter-clockwise from the bottom left.
std::array<Vertex, 4> MakeQuad(const Vertex& shade, const Rect& rect, const Atlas::Region& region, const Rect& part) {
    // `part` is a share of the region, not of the page: a region from 0.2 to 0.6 with a part from
    // 0.25 to 0.75 gives texels from 0.3 to 0.5.
    const Vec2 min = region.min + (region.max - region.min) * part.min;
    const Vec2 max = region.min + (region.max - region.min) * part.max;
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{{x, y}, {u, v, region.page}, shade.contrast, shade.tint, shade.light};
    };
    return {corner(rect.min.x, rect.min.y, min.x, min.y), corner(rect.max.x, rect.min.y, max.x, min.y),
            corner(rect.max.x, rect.max.y, max.x, max.y), corner(rect.min.x, rect.max.y, min.x, max.y)};
}

}  // namespace

// The atlas must not call back while it is being constructed, for the lists that Flush touches are
// declared after it and do not exist yet.
Batcher::Batcher(Gpu& gpu) : gpu(gpu), atlas(gpu, [this] { Flush(); }) {}

// The clip is turned into screen space with the view of the moment, so this belongs after
// BeginFrame, which resets neither the alpha nor the clip of the frame before.
void Batcher::SetGroup(float newAlpha, const std::optional<Rect>& worldClip) {
    alpha = Clamp01(newAlpha);
    clip = worldClip ? std::optional(worldToScreen.Bounds(*worldClip)) : std::nullopt;
}

void Batcher::BeginFrame(const Affine& newWorldToScreen) {
    // Compared exactly, since vertices are stored in screen space: after the slightest move of the
    // view none of them can be used again.
    const bool isSameView = newWorldToScreen.x == worldToScreen.x && newWorldToScreen.y == worldToScreen.y &&
                            newWorldToScreen.origin == worldToScreen.origin;
    isLastFrameWhole = isLastFrameWhole && isSameView;
    worldToScreen = newWorldToScreen;
    isFrameWhole = true;
    if (!isLastFrameWhole) {
        kept.clear();
        isRewritingKept = false;
        keptHandedOver = 0;
    }
    if (isRewritingKept) {
        // The old store becomes the source that Repeat copies from, and the new one starts empty.
        // Its vertices get new numbers, so the GPU's copy counts for nothing and the whole store
        // is handed over again.
        std::swap(kept, lastKept);
        kept.clear();
        keptHandedOver = 0;
    }
    // Repeat counts this up from zero. The fresh numbers set below start past any growth of the
    // store: 1000 kept and 600 last fresh vertices give a base of 1600. That holds as long as no
    // stretch of the last frame is repeated twice.
    keptInUse = 0;
    // The kept store grows in a frame by what it takes from the last one, at most.
    freshBase = static_cast<std::uint32_t>(kept.size() + lastFresh.size() + (isRewritingKept ? lastKept.size() : 0));
}

void Batcher::EndFrame() {
    if (!indices.empty()) HandOver();
    isLastFrameWhole = isFrameWhole;
    lastGeneration = atlas.Generation();
    // Forgotten vertices are let pile up to as many as those in use, and then the store is written afresh.
    constexpr std::size_t kForgottenAtLeast = 4096;
    // With 10000 vertices in use, the store is written afresh in the next frame once it holds more
    // than 24096.
    isRewritingKept = kept.size() > 2 * keptInUse + kForgottenAtLeast;
    lastFreshBase = freshBase;
    // Swapped rather than copied, which also hands the older lists' memory to the next frame;
    // clearing has to come after.
    std::swap(fresh, lastFresh);
    std::swap(indices, lastIndices);
    fresh.clear();
    indices.clear();
}

void Batcher::HandOver() {
    gpu.Draw(kept, keptHandedOver, freshBase, fresh, indices);
    keptHandedOver = kept.size();
}

// Unlike EndFrame, this throws the lists away, so the next frame has nothing to repeat and starts
// with an empty kept store. Numbering goes on from the same `freshBase`.
void Batcher::Flush() {
    if (!indices.empty()) HandOver();
    fresh.clear();
    indices.clear();
    isFrameWhole = false;
}

// Only the two starts are set; the counts stay zero until WrittenSince fills them in.
Batcher::Written Batcher::Mark() const {
    return {.firstVertex = NextFresh(), .firstIndex = static_cast<std::uint32_t>(indices.size())};
}

Batcher::Written Batcher::WrittenSince(const Written& mark) const {
    // A flush on the way leaves the frame broken, and nothing of it is repeated.
    if (NextFresh() < mark.firstVertex || indices.size() < mark.firstIndex) return Mark();
    // The differences are unsigned and would wrap if the lists had shrunk, which the check above
    // rules out. Only fresh vertices are counted; Repeat returns a range of its own for kept ones.
    return {mark.firstVertex, NextFresh() - mark.firstVertex, mark.firstIndex,
            static_cast<std::uint32_t>(indices.size()) - mark.firstIndex};
}

// The minimum keeps the resize from growing a list that a flush has already made shorter than the
// mark. The mark must come from this frame, as its number is taken relative to the current
// `freshBase`.
void Batcher::DropSince(const Written& mark) {
    fresh.resize(std::min<std::size_t>(fresh.size(), mark.firstVertex - freshBase));
    indices.resize(std::min<std::size_t>(indices.size(), mark.firstIndex));
}

// BeginFrame has already folded a change of view into the flag. The generation is read anew at
// each call, so the answer turns to no in mid-frame if the pages are emptied.
bool Batcher::CanRepeat() const {
    return isLastFrameWhole && lastGeneration == atlas.Generation();
}

// `last` must be a range of the last frame, and the returned one is what the next frame passes in.
// Vertices that were fresh move into the kept store, kept ones move only while the store is
// rewritten, and otherwise just the indices are copied.
Batcher::Written Batcher::Repeat(const Written& last) {
    keptInUse += last.vertexCount;
    const std::span<const Vertex> lastFreshVertices(lastFresh);
    if (last.firstVertex >= lastFreshBase)
        return Keep(last, lastFreshVertices.subspan(last.firstVertex - lastFreshBase, last.vertexCount));
    if (isRewritingKept)
        return Keep(last, std::span<const Vertex>(lastKept).subspan(last.firstVertex, last.vertexCount));
    // Where it was, as it was.
    const auto firstIndex = static_cast<std::uint32_t>(indices.size());
    const auto lastIndex = lastIndices.begin() + last.firstIndex;
    indices.insert(indices.end(), lastIndex, lastIndex + last.indexCount);
    return {last.firstVertex, last.vertexCount, firstIndex, last.indexCount};
}

Batcher::Written Batcher::Keep(const Written& last, std::span<const Vertex> from) {
    const Written now = {.firstVertex = static_cast<std::uint32_t>(kept.size()),
                         .vertexCount = last.vertexCount,
                         .firstIndex = static_cast<std::uint32_t>(indices.size()),
                         .indexCount = last.indexCount};
    kept.insert(kept.end(), from.begin(), from.end());
    // Unsigned wrap-around makes this work downwards too: moving from 1700 to 1000 turns index
    // 1750 into 1050.
    const std::uint32_t shift = now.firstVertex - last.firstVertex;
    // Written in place rather than pushed one by one, so that the shift runs over whole registers.
    indices.resize(indices.size() + last.indexCount);
    const std::uint32_t* lastIndex = lastIndices.data() + last.firstIndex;
    std::uint32_t* index = indices.data() + now.firstIndex;
    for (std::uint32_t i = 0; i < last.indexCount; ++i) index[i] = lastIndex[i] + shift;
    return now;
}

std::span<const Vertex> Batcher::VerticesOf(const Written& written) const {
    if (written.firstVertex >= freshBase)
        return std::span<const Vertex>(fresh).subspan(written.firstVertex - freshBase, written.vertexCount);
    return std::span<const Vertex>(kept).subspan(written.firstVertex, written.vertexCount);
}

// Vertices are compared byte by byte, and indices relative to each writing's first vertex, so a
// quad at 1600 equals the same quad at 1700: both read 0 1 2 0 2 3.
bool Batcher::AreSame(const Written& a, const Written& b) const {
    const auto sameVertex = [](const Vertex& x, const Vertex& y) { return std::memcmp(&x, &y, sizeof(Vertex)) == 0; };
    const std::span<const std::uint32_t> allIndices(indices);
    const auto relative = [](const Written& w) {
        return [first = w.firstVertex](std::uint32_t index) { return index - first; };
    };
    return std::ranges::equal(VerticesOf(a), VerticesOf(b), sameVertex) &&
           std::ranges::equal(allIndices.subspan(a.firstIndex, a.indexCount) | std::views::transform(relative(a)),
                              allIndices.subspan(b.firstIndex, b.indexCount) | std::views::transform(relative(b)));
}

void Batcher::Draw(const Sprite* sprite, const Affine& toWorld, const Rect& rect, const Paint& paint,
                   const Rect& part) {
    const Affine toScreen = worldToScreen * toWorld;
    // Units drawn per unit of the sprite: half of a sprite 100 wide, stretched over 100 units, is
    // magnified by 2.
    const Vec2 magnification = sprite ? rect.Size() / (sprite->size * part.Size()) : Vec2(1);
    Quad quad = MakeQuad(Shade(paint, alpha), rect, RegionOf(sprite, toScreen, magnification), part);
    Add(quad, toScreen);
}

// As Draw would draw each part, without a call and a look at the clip for each.
void Batcher::DrawFigure(std::span<const FigurePart> parts) {
    // Cut by a clip, each part becomes a polygon of its own.
    if (clip) return Painter::DrawFigure(parts);
    constexpr Rect kWhole{{0, 0}, {1, 1}};
    for (const FigurePart& part : parts) {
        const Affine toScreen = worldToScreen * part.toWorld;
        const Rect rect = part.sprite->AroundPivot();
        const Vec2 magnification = rect.Size() / (part.sprite->size * kWhole.Size());
        // The region first: finding it may flush what is written so far.
        const Atlas::Region region = RegionOf(part.sprite, toScreen, magnification);
        Quad quad = MakeQuad(Shade(part.paint, alpha), rect, region, kWhole);
        for (Vertex& vertex : quad) vertex.position = toScreen.Point(vertex.position);
        Append(quad);
    }
}

void Batcher::DrawPicture(const Picture& picture, const Affine& toWorld) {
    const Affine toScreen = worldToScreen * toWorld;
    const Atlas::Region region = RegionOf(picture.sprite, toScreen, picture.patches->magnification);
    const Vertex shade = Shade(picture.paint, alpha);
    // At 0 and at 1 the band lies just outside the picture, so there is nothing to add.
    const bool gleams = picture.gleam > 0 && picture.gleam < 1;
    for (const Patches::Strip& row : picture.patches->rows.All()) {
        for (const Patches::Strip& column : picture.patches->columns.All()) {
            Quad quad = MakeQuad(shade, {{column.from, row.from}, {column.to, row.to}}, region,
                                 {{column.partFrom, row.partFrom}, {column.partTo, row.partTo}});
            if (picture.cuts.empty() && !gleams) {
                Add(quad, toScreen);
                continue;
            }
            Polygon polygon(quad);
            for (const HalfPlane& cut : picture.cuts) polygon.Cut(cut.normal, cut.offset);
            // Copied before Add, which maps the positions in place, because the gleam is measured
            // in the picture's own space.
            const Polygon unmapped = polygon;
            Add(polygon, toScreen);
            if (gleams) AddGleam(unmapped, picture, toScreen);
        }
    }
}

// The band is brightest along its middle, so each of its halves is a polygon with a plain gradient.
void Batcher::AddGleam(Polygon polygon, const Picture& picture, const Affine& toScreen) {
    // The rectangle's length along the band's direction: 100 by 50 gives 87 + 25 = 112, a half
    // width of 17.92, and a middle that travels from 73.92 before the centre to 73.92 past it.
    const float extent = glm::dot(glm::abs(kGleamDirection), picture.rect.Size());
    const float halfWidth = extent * kGleamHalfWidth;
    const float middle =
        glm::dot(kGleamDirection, picture.rect.Center()) + (picture.gleam - 0.5f) * (extent + 2 * halfWidth);
    const float brightness = kGleamBrightness * alpha * Clamp01(picture.paint.tint.a);
    for (const float side : {-1.0f, 1.0f}) {
        Polygon half = polygon;
        // The first cut keeps one side of the middle line, the second what lies within half a
        // width of it.
        half.Cut(side * kGleamDirection, side * middle);
        half.Cut(-side * kGleamDirection, -side * middle - halfWidth);
        for (Vertex& vertex : half.Vertices()) {
            const float distance = std::abs(glm::dot(kGleamDirection, vertex.position) - middle);
            vertex.tint = glm::vec4(0);
            vertex.light = glm::vec3(brightness * (1 - distance / halfWidth));
        }
        Add(half, toScreen);
    }
}

void Batcher::DrawText(const TextLayout& layout, const Affine& toWorld, const TextPaint& paint) {
    const Affine toScreen = worldToScreen * toWorld;
    // The geometric mean of both axes: a scale of 2 by 8 counts as 4. The test below is written so
    // that it turns away NaN as well as zero.
    const float pixelsPerUnit = std::sqrt(std::abs(toScreen.Determinant()));
    const float opacity = alpha * Clamp01(paint.color.a);
    if (!(pixelsPerUnit > 0)) return;

    // Each layer is finished before the next, so that no outline covers the glyph before it.
    const auto drawBacking = [&](const GlyphLayer& layer, Color color) {
        if (color.a <= 0) return;
        // It fades faster than the glyphs, or it would show through them and turn them grey.
        const glm::vec4 tint = Premultiplied(color, opacity * opacity);
        for (const PlacedGlyph& placed : layout.glyphs) {
            Quad quad = GlyphQuad(placed, layer, pixelsPerUnit);
            for (Vertex& vertex : quad) vertex.tint = tint;
            Add(quad, toScreen);
        }
    };
    // An outline without alpha also leaves the shadow at the glyphs' plain thickness.
    const float outlineWidth = paint.outline.a > 0 ? paint.outlineWidth : 0;
    drawBacking({outlineWidth, paint.shadowOffset}, paint.shadow);
    if (outlineWidth > 0) drawBacking({outlineWidth}, paint.outline);

    for (const PlacedGlyph& placed : layout.glyphs) {
        // The label's own alpha is already in `opacity` and would count twice; a glyph's own
        // colour keeps its alpha.
        const Color color = placed.color.value_or(paint.color.WithAlpha(1));
        const glm::vec4 tint = Premultiplied(color, opacity);
        Quad quad = GlyphQuad(placed, {}, pixelsPerUnit);
        for (Vertex& vertex : quad) {
            vertex.tint = tint;
            if (!paint.hasGradient) continue;
            // Measured from the pen in cap heights, before Add maps the position; whatever hangs
            // below the pen takes the bottom colour.
            const float height = (vertex.position.y - placed.pen.y) / (placed.size * TextLayout::kCapHeight);
            vertex.tint *= Premultiplied(Lerp(paint.gradientBottom, paint.gradientTop, Clamp01(height)), 1);
        }
        Add(quad, toScreen);
    }
}

Batcher::Quad Batcher::GlyphQuad(const PlacedGlyph& placed, const GlyphLayer& layer, float pixelsPerUnit) {
    const Glyph& glyph = *placed.glyph;
    const float pixelsPerEm = placed.size * pixelsPerUnit;
    const Rect ink{glyph.min, glyph.max};
    const Rect field = ink.Grown(Fonts::kFieldMargin);
    // One pixel more than the thickened ink leaves room for the soft edge, but never beyond the
    // field's margin. At 50 pixels per em, a thickening of 0.05 grows the ink by 0.07.
    const Rect shown = ink.Grown(std::min(layer.thickening + 1 / pixelsPerEm, Fonts::kFieldMargin));

    // Coverage goes from 0 to 1 over the one pixel that the thickened edge runs through.
    const float slope = DistanceField::kRange / Fonts::kTexelsPerEm * pixelsPerEm;
    // Chosen so that slope times sample plus bias is one half on the thickened edge. Held at or
    // below zero, so that a sample of 0 gives no coverage.
    const float bias = std::min(0.0f, 0.5f + layer.thickening * pixelsPerEm - DistanceField::kEdge * slope);
    const Vec2 pen = placed.pen + layer.offset * placed.size;
    return MakeQuad({.contrast = {slope, bias}}, {pen + shown.min * placed.size, pen + shown.max * placed.size},
                    atlas.Of(glyph), {(shown.min - field.min) / field.Size(), (shown.max - field.min) / field.Size()});
}

Atlas::Region Batcher::RegionOf(const Sprite* sprite, const Affine& toScreen, Vec2 magnification) {
    if (!sprite) return atlas.Solid();
    // The axis that is stretched more decides the resolution: scales of 2 and 3 ask for 3.
    // Mirroring does not matter.
    const Vec2 pixels = glm::abs(magnification) * Vec2(Length(toScreen.x), Length(toScreen.y));
    return atlas.Of(*sprite, std::max(pixels.x, pixels.y));
}

void Batcher::Add(Quad& quad, const Affine& toScreen) {
    if (clip) {
        // A cut can change the number of corners, which a quad cannot hold.
        Polygon polygon(quad);
        return Add(polygon, toScreen);
    }
    for (Vertex& vertex : quad) vertex.position = toScreen.Point(vertex.position);
    Append(quad);
}

void Batcher::Add(Polygon& polygon, const Affine& toScreen) {
    for (Vertex& vertex : polygon.Vertices()) vertex.position = toScreen.Point(vertex.position);
    if (clip) {
        // A cut keeps what lies at or beyond the offset along its normal, so the upper bounds are
        // passed with both signs turned.
        polygon.Cut({1, 0}, clip->min.x);
        polygon.Cut({0, 1}, clip->min.y);
        polygon.Cut({-1, 0}, -clip->max.x);
        polygon.Cut({0, -1}, -clip->max.y);
    }
    Append(polygon.Vertices());
}

void Batcher::Append(std::span<const Vertex> fan) {
    // Read before the vertices are inserted, since it follows from the list's size. Five corners
    // from 100 on give 100 101 102, 100 102 103 and 100 103 104; fewer than three give no
    // triangle.
    const std::uint32_t first = NextFresh();
    const std::size_t triangles = fan.size() < 3 ? 0 : fan.size() - 2;
    indices.resize(indices.size() + 3 * triangles);
    std::uint32_t* index = indices.data() + indices.size() - 3 * triangles;
    for (std::uint32_t i = 2; i < fan.size(); ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
    fresh.insert(fresh.end(), fan.begin(), fan.end());
}
