// A smooth path through points, walked by distance.
#pragma once

#include <vector>

#include "engine/base/Math.h"

class BezierPath final {
public:
    BezierPath() = default;
    // Cubic pieces whose handles point along the neighbouring points.
    explicit BezierPath(const std::vector<Vec2>& points);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    // The distance is clamped at both ends.
    Vec2 PointAt(float distance) const;

private:
    std::vector<Vec2> samples;
    std::vector<float> distances;
};
