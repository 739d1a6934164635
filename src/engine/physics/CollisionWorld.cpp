#include "engine/physics/CollisionWorld.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

CollisionWorld& CollisionWorld::Current() {
    return Engine::Current().Service<CollisionWorld>();
}

CollisionWorld::~CollisionWorld() {
    for (const Entry& entry : colliders) {
        entry.collider->world = nullptr;
        entry.collider->poseMark = nullptr;
        if (entry.moved) entry.collider->GetNode()->SetPoseMark(nullptr);
    }
}

void CollisionWorld::Add(Collider& collider) {
    collider.activation = ++lastActivation;
    collider.world = this;
    Node* node = collider.GetNode();
    bool* mark = node->PoseMark() ? nullptr : NewMark();
    if (mark) node->SetPoseMark(mark);
    collider.poseMark = mark;
    colliders.push_back({.collider = &collider,
                         .moved = mark,
                         .activation = collider.activation,
                         .bounds = {},
                         .layer = IndexOf(collider)});
}

void CollisionWorld::Remove(Collider& collider) {
    if (collider.poseMark) collider.GetNode()->SetPoseMark(nullptr);
    Forget(collider);
}

void CollisionWorld::Forget(Collider& collider) {
    const auto found = std::ranges::find(colliders, &collider, &Entry::collider);
    if (found == colliders.end()) return;
    if (found->moved) freeMarks.push_back(found->moved);
    colliders.erase(found);
    collider.world = nullptr;
    collider.poseMark = nullptr;
}

bool* CollisionWorld::NewMark() {
    bool* mark = nullptr;
    if (freeMarks.empty()) {
        mark = &marks.emplace_back();
    } else {
        mark = freeMarks.back();
        freeMarks.pop_back();
    }
    // A new collider has no bounds yet.
    *mark = true;
    return mark;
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
    for (Entry& entry : colliders) entry.layer = IndexOf(*entry.collider);
}

std::vector<Collider*> CollisionWorld::Overlap(const Outline& shape, std::string_view layer) const {
    const Rect bounds = shape.Bounds();
    std::vector<Collider*> found;
    for (const Entry& entry : colliders) {
        Collider* collider = entry.collider;
        if (!layer.empty() && collider->GetNode()->Layer() != layer) continue;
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
        // Gathering has just outlined every collider that moved, and nothing moves before the handlers are called.
        for (const Entry* first : isSameLayer ? seconds : firsts) {
            for (const Entry* second : seconds) {
                if (isSameLayer && first->activation >= second->activation) continue;
                if (!first->bounds.Overlaps(second->bounds)) continue;
                if (!first->collider->worldOutline.Overlaps(second->collider->worldOutline)) continue;
                const Pair& pair = nowTouching.emplace_back(first->activation, second->activation);
                if (!std::ranges::binary_search(touching, pair)) {
                    entered.push_back({{first->collider, first->activation}, {second->collider, second->activation}});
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

void CollisionWorld::Gather(LayerIndex layer, std::vector<Entry*>& found) {
    found.clear();
    for (Entry& entry : colliders) {
        if (entry.layer != layer) continue;
        // Cleared before the pose is asked for, which leaves the node fresh: its next move marks it again.
        if (!entry.moved || std::exchange(*entry.moved, false)) entry.bounds = entry.collider->WorldBounds();
        found.push_back(&entry);
    }
}

void CollisionWorld::Notify(const Body& receiver, const Body& other) {
    if (ITriggerHandler* handler = receiver.collider->Handler()) {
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
