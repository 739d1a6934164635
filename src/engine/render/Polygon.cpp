/*
 * Clips a convex polygon against one line at a time, walking its edges, keeping the corners inside
 * and adding a vertex wherever an edge crosses the line.
 */
#include "engine/render/Polygon.h"

#include <algorithm>

namespace {

// Contrast is copied, not blended, as the shader takes it flat.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.texel + (b.texel - a.texel) * t, a.contrast,
            a.tint + (b.tint - a.tint) * t, a.light + (b.light - a.light) * t};
}

}  // namespace

Polygon::Polygon(const std::array<Vertex, 4>& quad) {
    std::ranges::copy(quad, vertices.begin());
}

void Polygon::Cut(glm::vec2 normal, float offset) {
    const auto depth = [&](const Vertex& vertex) { return glm::dot(normal, vertex.position) - offset; };
    // An emptied polygon also returns here, before the modulo by count.
    if (std::ranges::all_of(Vertices(), [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

    std::array<Vertex, kCapacity> kept;
    std::size_t keptCount = 0;
    const auto keep = [&](const Vertex& vertex) {
        if (keptCount < kCapacity) kept[keptCount++] = vertex;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& from = vertices[i];
        const Vertex& to = vertices[(i + 1) % count];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0) keep(from);
        // Depths of 3 and -1 give 3 / 4, so the new vertex lies three quarters along the edge.
        if ((fromDepth >= 0) != (toDepth >= 0)) keep(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    vertices = kept;
    count = keptCount;
}
