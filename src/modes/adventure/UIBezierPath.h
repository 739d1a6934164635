// A smooth path drawn on a page, walked by distance in world units so that its speeds read as they do in the battle.
#pragma once

#include <vector>

#include "engine/base/BezierPath.h"
#include "engine/scene/Component.h"

// XML: points, the x and y in pixels of each point in the parent's space, from the path's start.
class UIBezierPath final : public Component {
public:
    // In world units.
    float Length() const { return path.Length(); }
    // A point in the parent's space, in pixels; the distance is clamped at both ends.
    Vec2 PointAt(float distance) const;
    // Widens the path for a screen wider than the reference, leaving its heights alone.
    void Stretch(float ratio);

private:
    void Bind(Binder& bind) override;

    std::vector<Vec2> points;
    BezierPath path;
};
