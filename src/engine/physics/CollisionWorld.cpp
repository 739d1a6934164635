#include "engine/physics/CollisionWorld.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

CollisionWorld& CollisionWorld::Current() {
    return Engine::Current().Service<CollisionWorld>();
}

CollisionWorld::~CollisionWorld() {
    for (Collider* collider : colliders) {
        if (collider->poseMark) collider->GetNode()->SetPoseMark(nullptr);
        collider->world = nullptr;
        collider->poseMark = nullptr;
    }
}

void CollisionWorld::Add(Collider& collider) {
    collider.activation = ++lastActivation;
    collider.world = this;
    Node* node = collider.GetNode();
    collider.poseMark = node->PoseMark() ? nullptr : NewMark();
    if (collider.poseMark) node->SetPoseMark(collider.poseMark);
    colliders.push_back(&collider);
    activations.push_back(collider.activation);
    collider.layerIndex = IndexOf(collider);
    File(collider);
}

void CollisionWorld::File(Collider& collider) {
    if (collider.layerIndex == Collider::kMeetsNone) return;
    // Its bounds here are new: they are worked out at the next step.
    collider.ForgetOutline();
    Entry& entry = layers[collider.layerIndex].emplace_back(Entry{.collider = &collider,
                                                                  .moved = collider.poseMark,
                                                                  .activation = collider.activation,
                                                                  .bounds = {},
                                                                  .node = collider.GetNode(),
                                                                  .reach = 0,
                                                                  .radius = 0,
                                                                  .isBroad = false});
    entry.TakeShape();
}

void CollisionWorld::Reshape(const Collider& collider) {
    if (collider.layerIndex != Collider::kMeetsNone) FindEntry(collider)->TakeShape();
}

std::vector<CollisionWorld::Entry>::iterator CollisionWorld::FindEntry(const Collider& collider) {
    return std::ranges::lower_bound(layers[collider.layerIndex], collider.activation, {}, &Entry::activation);
}

void CollisionWorld::Entry::TakeShape() {
    const Collider::Outline& shape = collider->shape;
    reach = 0;
    for (int i = 0; i < shape.count; ++i) {
        reach = std::max({reach, std::abs(shape.points[i].x), std::abs(shape.points[i].y)});
    }
    radius = shape.radius;
}

namespace {

// Each coordinate's sign cleared in one step, where glm's abs compares and branches on each: the boxes of every moved
// hero are worked out in every frame. Only a zero's sign differs from it, which no sum below can show.
Vec2 Magnitudes(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

}  // namespace

bool CollisionWorld::Entry::CannotReach(const Rect& area) {
    // Far more than the rounding of any outline's corners, which are a few units from the world's origin.
    constexpr float kSlack = 1e-2f;
    constexpr float kRelativeSlack = 1e-5f;
    const Affine& toWorld = node->ToWorld();
    const Vec2 x = Magnitudes(toWorld.x);
    const Vec2 y = Magnitudes(toWorld.y);
    // Each corner lies within reach of the pivot along both of the node's axes, and a radius grows no more than
    // by the longer axis, which is no longer than the sum of its coordinates.
    const Vec2 spread = (x + y) * reach + radius * std::max(x.x + x.y, y.x + y.y);
    const Vec2 slack = kSlack + kRelativeSlack * (Magnitudes(toWorld.origin) + spread);
    const Rect box{toWorld.origin - spread - slack, toWorld.origin + spread + slack};
    if (box.Overlaps(area)) return false;
    bounds = box;
    isBroad = true;
    return true;
}

void CollisionWorld::Remove(Collider& collider) {
    if (collider.poseMark) collider.GetNode()->SetPoseMark(nullptr);
    Forget(collider);
}

void CollisionWorld::Forget(Collider& collider) {
    // Both lists are in the order of the colliders' activations: shots come and go by the dozen every second.
    const auto place = std::ranges::lower_bound(activations, collider.activation) - activations.begin();
    const auto found = colliders.begin() + place;
    if (found == colliders.end() || *found != &collider) return;
    colliders.erase(found);
    activations.erase(activations.begin() + place);
    if (collider.layerIndex != Collider::kMeetsNone) layers[collider.layerIndex].erase(FindEntry(collider));
    if (collider.poseMark) freeMarks.push_back(collider.poseMark);
    collider.world = nullptr;
    collider.poseMark = nullptr;
    collider.layerIndex = Collider::kMeetsNone;
}

bool* CollisionWorld::NewMark() {
    if (freeMarks.empty()) return &marks.emplace_back();
    bool* mark = freeMarks.back();
    freeMarks.pop_back();
    return mark;
}

void CollisionWorld::LetLayersMeet(std::string_view first, std::string_view second) {
    const auto indexOf = [&](std::string_view name) {
        const auto known = std::ranges::find(layerNames, name);
        if (known != layerNames.end()) return static_cast<int>(known - layerNames.begin());
        layerNames.emplace_back(name);
        return static_cast<int>(layerNames.size() - 1);
    };
    const std::size_t namesBefore = layerNames.size();
    const std::pair pair(indexOf(std::min(first, second)), indexOf(std::max(first, second)));
    if (std::ranges::find(meetingLayers, pair) == meetingLayers.end()) meetingLayers.push_back(pair);
    if (layerNames.size() != namesBefore) PlaceAll();
}

int CollisionWorld::IndexOf(const Collider& collider) const {
    const auto known = std::ranges::find(layerNames, collider.GetNode()->Layer());
    return known == layerNames.end() ? Collider::kMeetsNone : static_cast<int>(known - layerNames.begin());
}

void CollisionWorld::SortLayers() {
    if (sortedAt == Node::LayerChanges()) return;
    sortedAt = Node::LayerChanges();
    PlaceAll();
}

void CollisionWorld::PlaceAll() {
    layers.assign(layerNames.size(), {});
    for (Collider* collider : colliders) {
        collider->layerIndex = IndexOf(*collider);
        File(*collider);
    }
}

std::vector<Collider*> CollisionWorld::Overlap(const Outline& shape, std::string_view layer) const {
    const Rect bounds = shape.Bounds();
    std::vector<Collider*> found;
    for (Collider* collider : colliders) {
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
        // The seconds come first: with none of them there is nothing to meet, and no outline of the firsts is needed.
        std::vector<Entry>& seconds = layers[secondLayer];
        Rect reachable{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
        for (Entry& second : seconds) {
            second.Refresh();
            reachable = {glm::min(reachable.min, second.bounds.min), glm::max(reachable.max, second.bounds.max)};
        }
        if (seconds.empty()) continue;
        // Nothing moves before the handlers are called.
        for (Entry& first : isSameLayer ? seconds : layers[firstLayer]) {
            // Most of the firsts stand far from every second (heroes walking the factory's lines, whose layer meets
            // the monsters'): one that moved is outlined only once the box around its shape reaches the seconds.
            if (!isSameLayer && first.IsMarked()) {
                if (first.moved) *first.moved = false;
                if (first.CannotReach(reachable)) continue;
                first.Renew();
            }
            if (!first.bounds.Overlaps(reachable)) continue;
            if (first.isBroad) {
                first.Renew();
                if (!first.bounds.Overlaps(reachable)) continue;
            }
            for (const Entry& second : seconds) {
                if (isSameLayer && first.activation >= second.activation) continue;
                if (!first.bounds.Overlaps(second.bounds)) continue;
                if (!first.collider->worldOutline.Overlaps(second.collider->worldOutline)) continue;
                const Pair& pair = nowTouching.emplace_back(first.activation, second.activation);
                if (!std::ranges::binary_search(touching, pair)) {
                    entered.push_back({{first.collider, first.activation}, {second.collider, second.activation}});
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
