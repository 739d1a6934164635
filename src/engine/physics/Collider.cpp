/*
 * Keeps one convex shape in the node's space and answers overlap questions about it in world
 * units. Each setter replaces the shape, drops the cached world outline and, while the collider is
 * in a world, has that world take the new extents. Queries pass through Renew, which maps the
 * shape by the node's current pose when the cache no longer fits. The overlap test itself is
 * Box2D's distance between two outlines.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_distance.h>

#include <cstring>

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Collider);

Collider::~Collider() {
    // Already null after an ordinary switch-off. Forget, unlike Remove, does not reach for the
    // node.
    if (world) world->Forget(*this);
}

void Collider::SetBox(Vec2 size, Vec2 offset) {
    const Rect box = Rect::Around(offset, size);
    SetPolygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

void Collider::SetCircle(float newRadius, Vec2 offset) {
    shape = {.points = {offset}, .count = 1, .radius = newRadius};
    ForgetOutline();
    if (world) world->Reshape(*this);
}

void Collider::SetPolygon(const std::vector<Vec2>& outline) {
    if (outline.empty()) return SetCircle(0);
    const std::size_t count = std::min(outline.size(), Outline::kMaxPoints);
    shape = {.count = static_cast<int>(count)};
    // Up to eight points are taken as they are. Of twelve, those at 0, 1, 3, 4, 6, 7, 9 and 10 are
    // kept.
    for (std::size_t i = 0; i < count; ++i) shape.points[i] = outline[i * outline.size() / count];
    ForgetOutline();
    if (world) world->Reshape(*this);
}

Rect Collider::Bounds() const {
    return WorldBounds();
}

bool Collider::Overlaps(const Collider& other) const {
    return WorldOutline().Overlaps(other.WorldOutline());
}

bool Collider::Contains(Vec2 world) const {
    return WorldOutline().Overlaps({.points = {world}, .count = 1});
}

// A positive radius wins over points, and points win over the box. The offset starts at the centre
// of the node's rectangle, and points are relative to it: offset "2 0" with a first pair "1 1"
// puts a corner at (3, 1).
void Collider::Bind(Binder& bind) {
    Vec2 size = GetNode()->Size();
    Vec2 offset = GetNode()->LocalRect().Center();
    float radius = shape.radius;
    std::vector<float> numbers;
    bind.Value("box", size);
    bind.Value("offset", offset);
    bind.Value("radius", radius);
    bind.Value("points", numbers);
    if (numbers.size() % 2 != 0) bind.Fail("'points' needs pairs of numbers");

    if (radius > 0) return SetCircle(radius, offset);
    if (numbers.empty()) return SetBox(size, offset);
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < numbers.size(); i += 2) outline.push_back(offset + Vec2{numbers[i], numbers[i + 1]});
    SetPolygon(outline);
}

void Collider::OnEnable() {
    CollisionWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Current().Remove(*this);
}

void Collider::ForgetOutline() {
    isOutlined = false;
    // A new shape changes the outline even if the node stands still, so the pose mark is raised
    // for the world's next step.
    if (poseMark) *poseMark = true;
}

void Collider::Renew() const {
    static_assert(sizeof(Affine) == 6 * sizeof(float), "an affine map compares as its bits");
    const Affine& toWorld = GetNode()->ToWorld();
    // Bit for bit, so that a reused outline is exactly the one that would be worked out.
    if (isOutlined && std::memcmp(&toWorld, &outlinedAt, sizeof(Affine)) == 0) return;
    worldOutline = {.count = shape.count};
    for (int i = 0; i < shape.count; ++i) worldOutline.points[i] = toWorld.Point(shape.points[i]);
    // A circle stays a circle under uneven scaling: radius 1 with axes of length 2 and 3 becomes
    // 3.
    if (shape.radius > 0) worldOutline.radius = shape.radius * std::max(Length(toWorld.x), Length(toWorld.y));
    worldBounds = worldOutline.Bounds();
    outlinedAt = toWorld;
    isOutlined = true;
    isBoundsNew = true;
}

Rect Collider::Outline::Bounds() const {
    // Needs at least one point, which is why an empty polygon becomes a circle of radius zero.
    Rect bounds{points[0], points[0]};
    for (int i = 1; i < count; ++i) bounds = {glm::min(bounds.min, points[i]), glm::max(bounds.max, points[i])};
    return bounds.Grown(radius);
}

bool Collider::Outline::Overlaps(const Outline& other) const {
    constexpr float kTouching = 1e-4f;
    std::array<b2Vec2, kMaxPoints> mine, theirs;
    for (int i = 0; i < count; ++i) mine[i] = {points[i].x, points[i].y};
    for (int i = 0; i < other.count; ++i) theirs[i] = {other.points[i].x, other.points[i].y};

    b2DistanceInput input;
    input.proxyA.Set(mine.data(), count, radius);
    input.proxyB.Set(theirs.data(), other.count, other.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Radii count towards the distance, so two circles of radius 1 with centres 2 apart touch.
    input.useRadii = true;
    // Zeroed because b2Distance reads the cache's count first; zero means a fresh start.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouching;
}
