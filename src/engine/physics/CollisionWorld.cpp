#include "engine/physics/CollisionWorld.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

CollisionWorld& CollisionWorld::Current() {
    return Engine::Current().Service<CollisionWorld>();
}

void CollisionWorld::Add(Collider& collider) {
    collider.activation = ++lastActivation;
    colliders.emplace_back(&collider);
}

void CollisionWorld::Remove(const Collider& collider) {
    std::erase_if(colliders, [&](const Collider* other) { return other == &collider; });
}

void CollisionWorld::LetLayersMeet(std::string_view first, std::string_view second) {
    std::pair<std::string, std::string> pair(std::min(first, second), std::max(first, second));
    if (std::ranges::find(meetingLayers, pair) == meetingLayers.end()) meetingLayers.push_back(std::move(pair));
}

std::vector<Collider*> CollisionWorld::Overlap(const Outline& shape, std::string_view layer) const {
    const Rect bounds = shape.Bounds();
    std::vector<Collider*> found;
    for (const Body& body : BodiesOn(layer)) {
        if (body.bounds.Overlaps(bounds) && body.outline.Overlaps(shape)) found.push_back(body.collider);
    }
    return found;
}

void CollisionWorld::Step() {
    nowTouching.clear();
    entered.clear();
    for (const auto& [firstLayer, secondLayer] : meetingLayers) {
        const bool isSameLayer = firstLayer == secondLayer;
        // One walk over the colliders finds both layers' own. The seconds are outlined first: with none of them
        // there is nothing to meet, and no outline of the firsts is needed.
        firstColliders.clear();
        secondColliders.clear();
        for (Collider* collider : colliders) {
            if (!collider) continue;
            const std::string& layer = collider->GetNode()->Layer();
            if (layer == secondLayer) {
                secondColliders.push_back(collider);
            } else if (layer == firstLayer) {
                firstColliders.push_back(collider);
            }
        }
        OutlineAll(secondColliders, seconds);
        if (seconds.empty()) continue;
        if (!isSameLayer) OutlineAll(firstColliders, firsts);
        for (const Body& first : isSameLayer ? seconds : firsts) {
            for (const Body& second : seconds) {
                if (isSameLayer && first.activation >= second.activation) continue;
                if (!first.bounds.Overlaps(second.bounds) || !first.outline.Overlaps(second.outline)) continue;
                const Pair& pair = nowTouching.emplace_back(first.activation, second.activation);
                if (!std::ranges::binary_search(touching, pair)) entered.emplace_back(first, second);
            }
        }
    }
    std::ranges::sort(nowTouching);
    std::swap(touching, nowTouching);

    // A handler may switch colliders on and off, or ask for overlaps, but never steps the world again.
    for (const auto& [first, second] : entered) {
        if (!first.IsCurrent() || !second.IsCurrent()) continue;
        Notify(first, second);
        if (second.IsCurrent()) Notify(second, first);
    }
}

std::vector<CollisionWorld::Body> CollisionWorld::BodiesOn(std::string_view layer) const {
    std::vector<Body> bodies;
    Gather(layer, bodies);
    return bodies;
}

void CollisionWorld::Gather(std::string_view layer, std::vector<Body>& bodies) const {
    bodies.clear();
    for (Collider* collider : colliders) {
        if (collider && (layer.empty() || collider->GetNode()->Layer() == layer)) bodies.push_back(BodyOf(*collider));
    }
}

void CollisionWorld::OutlineAll(const std::vector<Collider*>& found, std::vector<Body>& bodies) {
    bodies.clear();
    for (Collider* collider : found) bodies.push_back(BodyOf(*collider));
}

CollisionWorld::Body CollisionWorld::BodyOf(Collider& collider) {
    const Outline outline = collider.WorldOutline();
    return {&collider, collider.activation, outline, outline.Bounds()};
}

void CollisionWorld::Notify(const Body& receiver, const Body& other) {
    if (auto* handler = receiver.collider->GetNode()->GetComponent<ITriggerHandler>()) {
        handler->OnTriggerEnter(*other.collider);
    }
}

void Physics::LetLayersMeet(std::string_view first, std::string_view second) {
    CollisionWorld::Current().LetLayersMeet(first, second);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, std::string_view layer) {
    const Rect box = Rect::Around(center, size);
    return CollisionWorld::Current().Overlap(
        {.points = {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}, .count = 4}, layer);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, std::string_view layer) {
    return CollisionWorld::Current().Overlap({.points = {center}, .count = 1, .radius = radius}, layer);
}

void Physics::Step() {
    CollisionWorld::Current().Step();
}
