/*
 * Turns the pixel points from the XML into a curve kept in world units, and converts back to
 * pixels when a point is asked for.
 */
#include "modes/adventure/UIBezierPath.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UIBezierPath);

void UIBezierPath::Bind(Binder& bind) {
    std::vector<float> coordinates;
    bind.Value("points", coordinates);
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        points.emplace_back(coordinates[i] / kPixelsPerUnit, coordinates[i + 1] / kPixelsPerUnit);
    }
    if (points.size() < 2) bind.Fail("a path needs at least two points");
    path = BezierPath(points);
}

Vec2 UIBezierPath::PointAt(float distance) const {
    return path.PointAt(distance) * kPixelsPerUnit;
}

// Ratios compound, since the stored points change: 1.2 applied twice widens by 1.44.
void UIBezierPath::Stretch(float ratio) {
    for (Vec2& point : points) point.x *= ratio;
    path = BezierPath(points);
}
