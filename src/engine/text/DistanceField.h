// Glyphs are kept as distance fields: each texel says how far it lies from the glyph's edge. One small picture then
// serves every size, and an outline with round corners is the same picture cut at another distance.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Bitmap.h"

namespace DistanceField {

// The coverage that a field is made from has this many pixels to a texel, each way.
inline constexpr int kOversampling = 2;
// Texels that the field reaches beyond the coverage on every side.
inline constexpr int kMargin = 13;
// The value on the edge, and how many texels the whole range from 0 (outside) to 1 (inside) spans.
inline constexpr float kEdge = 0.75f;
inline constexpr float kRange = kMargin / kEdge;

// The field of an antialiased shape, the same in all four channels. `size` is a multiple of kOversampling.
Bitmap FromCoverage(std::span<const std::uint8_t> coverage, glm::ivec2 size);

}  // namespace DistanceField
