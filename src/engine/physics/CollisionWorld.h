// The running colliders, and the overlaps that have been reported already.
#pragma once

#include <deque>

#include "engine/physics/Collider.h"

class CollisionWorld final {
public:
    using Outline = Collider::Outline;

    static CollisionWorld& Current();

    CollisionWorld() = default;
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // For a collider on whose shape has changed.
    void Reshape(const Collider& collider);
    // For a collider freed while on, whose node is going too.
    void Forget(Collider& collider);
    void LetLayersMeet(std::string_view first, std::string_view second);
    std::vector<Collider*> Overlap(const Outline& shape, std::string_view layer) const;
    void Step();

private:
    // What a step reads of each collider, kept together by layer: one that has not moved since the last step is met
    // by its bounds here, and its collider and node are read only when those bounds touch another's.
    struct Entry {
        Collider* collider;
        // Its node's pose mark, set whenever the node may have moved; null when the node's mark belongs to another
        // of its colliders, and then this one is outlined at every step.
        bool* moved;
        std::uint64_t activation;
        Rect bounds;
        Node* node;
        // Of its shape in the node's space: the largest distance of a corner from the pivot along either axis, and
        // the radius. With the node's world pose they give a box that holds the outline, without working it out.
        float reach;
        float radius;
        // Whether `bounds` is only that box, taken for one that stood far from all it meets: its outline is worked
        // out once the box touches another's bounds.
        bool isBroad;

        bool IsMarked() const { return !moved || *moved; }
        // Cleared before the pose is asked for, which leaves the node fresh: its next move marks it again. A node
        // may be marked without moving, and then the collider's bounds are not read.
        void Refresh() {
            if (moved && !std::exchange(*moved, false) && !isBroad) return;
            Renew();
        }
        void Renew() {
            collider->Renew();
            const bool wasBroad = std::exchange(isBroad, false);
            if (std::exchange(collider->isBoundsNew, false) || wasBroad) bounds = collider->worldBounds;
        }
        // For a marked one, once its mark is cleared: whether even the box around its shape, in its node's present
        // pose, misses `area`; then that box becomes its bounds.
        bool CannotReach(const Rect& area);
        void TakeShape();
    };
    struct Body {
        Collider* collider;
        std::uint64_t activation;

        // False once a handler has switched the collider off, even if it is on again.
        bool IsCurrent() const { return collider->IsRunning() && collider->activation == activation; }
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    int IndexOf(const Collider& collider) const;
    // After any node's layer has changed, every collider's place is looked up again.
    void SortLayers();
    void PlaceAll();
    void File(Collider& collider);
    // Its entry in the list of its layer, which it is filed in.
    std::vector<Entry>::iterator FindEntry(const Collider& collider);
    bool* NewMark();
    static void Notify(const Body& receiver, const Body& other);

    // Every collider in the order they were switched on, which is that of their activations.
    std::vector<Collider*> colliders;
    // The activation of each, at its place: one switched off is found by them without reading the colliders that the
    // search passes, each cold.
    std::vector<std::uint64_t> activations;
    // Those of each layer that meets another, by the layer's place in `layerNames`, in the same order.
    std::vector<std::vector<Entry>> layers;
    // Where the pose marks live: never moved, so that nodes may point at them.
    std::deque<bool> marks;
    std::vector<bool*> freeMarks;
    std::vector<std::string> layerNames;
    // Of each pair, the first comes first by name.
    std::vector<std::pair<int, int>> meetingLayers;
    // Node::LayerChanges when the colliders' places were last looked up.
    std::uint64_t sortedAt = 0;
    // The activations of each overlapping pair, sorted.
    std::vector<Pair> touching;
    // Scratch of every step, kept for their memory: the world steps fifty times a second.
    std::vector<Pair> nowTouching;
    std::vector<std::pair<Body, Body>> entered;
    std::uint64_t lastActivation = 0;
};
