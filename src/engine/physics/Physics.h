// Which layers meet, and questions about what lies where. Everything is in world units.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

class Collider;

namespace Physics {
// Colliders report each other only when their two layers were paired here.
void LetLayersMeet(std::string_view first, std::string_view second);

// The running colliders of a layer (empty: of any) that touch the shape, oldest first.
std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, std::string_view layer = {});
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, std::string_view layer = {});
inline std::vector<Collider*> OverlapPoint(Vec2 point, std::string_view layer = {}) {
    return OverlapCircle(point, 0, layer);
}

void Step();
}  // namespace Physics
