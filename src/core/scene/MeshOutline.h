// The outline of a triangle mesh, from which polygon colliders are made.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Util {

/// One path for each closed loop of edges that only one triangle uses, each starting at its lowest vertex index.
/// `triangles` holds three indexes into `vertices` for each triangle.
std::vector<std::vector<Vec2>> GetMeshOutline(std::span<const Vec2> vertices, std::span<const int> triangles);

}  // namespace Util
