#include "engine/physics/CollisionWorld.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

CollisionWorld& CollisionWorld::Current() {
    return Engine::Current().Service<CollisionWorld>();
}

void CollisionWorld::Add(Collider& collider) {
    collider.activation = ++lastActivation;
    colliders.push_back({&collider, IndexOf(collider)});
}

void CollisionWorld::Remove(const Collider& collider) {
    std::erase_if(colliders, [&](const Entry& entry) { return entry.collider == &collider; });
}

void CollisionWorld::LetLayersMeet(std::string_view first, std::string_view second) {
    const auto indexOf = [&](std::string_view name) {
        const auto known = std::ranges::find(layerNames, name);
        if (known != layerNames.end()) return static_cast<LayerIndex>(known - layerNames.begin());
        layerNames.emplace_back(name);
        return static_cast<LayerIndex>(layerNames.size() - 1);
    };
    const std::size_t namesBefore = layerNames.size();
    const std::pair pair(indexOf(std::min(first, second)), indexOf(std::max(first, second)));
    if (std::ranges::find(meetingLayers, pair) == meetingLayers.end()) meetingLayers.push_back(pair);
    if (layerNames.size() != namesBefore) PlaceAll();
}

CollisionWorld::LayerIndex CollisionWorld::IndexOf(const Collider& collider) const {
    const auto known = std::ranges::find(layerNames, collider.GetNode()->Layer());
    return known == layerNames.end() ? kMeetsNone : static_cast<LayerIndex>(known - layerNames.begin());
}

void CollisionWorld::SortLayers() {
    if (sortedAt == Node::LayerChanges()) return;
    sortedAt = Node::LayerChanges();
    PlaceAll();
}

void CollisionWorld::PlaceAll() {
    for (Entry& entry : colliders) {
        if (entry.collider) entry.layer = IndexOf(*entry.collider);
    }
}

std::vector<Collider*> CollisionWorld::Overlap(const Outline& shape, std::string_view layer) const {
    const Rect bounds = shape.Bounds();
    std::vector<Collider*> found;
    for (const Entry& entry : colliders) {
        Collider* collider = entry.collider;
        if (!collider || (!layer.empty() && collider->GetNode()->Layer() != layer)) continue;
        if (collider->WorldBounds().Overlaps(bounds) && collider->WorldOutline().Overlaps(shape)) {
            found.push_back(collider);
        }
    }
    return found;
}

void CollisionWorld::Step() {
    SortLayers();
    nowTouching.clear();
    entered.clear();
    for (const auto& [firstLayer, secondLayer] : meetingLayers) {
        const bool isSameLayer = firstLayer == secondLayer;
        // The seconds are gathered first: with none of them there is nothing to meet, and no outline of the firsts
        // is needed.
        Gather(secondLayer, seconds);
        if (seconds.empty()) continue;
        if (!isSameLayer) Gather(firstLayer, firsts);
        // Gathering has just outlined them all, and nothing moves before the handlers are called.
        for (Collider* first : isSameLayer ? seconds : firsts) {
            for (Collider* second : seconds) {
                if (isSameLayer && first->activation >= second->activation) continue;
                if (!first->worldBounds.Overlaps(second->worldBounds)) continue;
                if (!first->worldOutline.Overlaps(second->worldOutline)) continue;
                const Pair& pair = nowTouching.emplace_back(first->activation, second->activation);
                if (!std::ranges::binary_search(touching, pair)) {
                    entered.push_back({{first, first->activation}, {second, second->activation}});
                }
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

void CollisionWorld::Gather(LayerIndex layer, std::vector<Collider*>& found) const {
    found.clear();
    for (const Entry& entry : colliders) {
        if (entry.layer != layer) continue;
        if (Collider* collider = entry.collider) {
            collider->WorldOutline();
            found.push_back(collider);
        }
    }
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
