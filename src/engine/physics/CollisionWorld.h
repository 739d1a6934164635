// The running colliders, and the overlaps that have been reported already.
#pragma once

#include "engine/physics/Collider.h"

class CollisionWorld final {
public:
    using Outline = Collider::Outline;

    static CollisionWorld& Current();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void LetLayersMeet(std::string_view first, std::string_view second);
    std::vector<Collider*> Overlap(const Outline& shape, std::string_view layer) const;
    void Step();

private:
    // Where a collider's layer stands among those that meet, so that a step compares no names and reads no collider
    // of a layer that meets none.
    using LayerIndex = int;
    static constexpr LayerIndex kMeetsNone = -1;

    struct Entry {
        Ref<Collider> collider;
        LayerIndex layer = kMeetsNone;
    };
    struct Body {
        Collider* collider;
        std::uint64_t activation;

        // False once a handler has switched the collider off, even if it is on again.
        bool IsCurrent() const { return collider->IsRunning() && collider->activation == activation; }
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    LayerIndex IndexOf(const Collider& collider) const;
    // After any node's layer has changed, every collider's place is looked up again.
    void SortLayers();
    void PlaceAll();
    void Gather(LayerIndex layer, std::vector<Collider*>& found) const;
    static void Notify(const Body& receiver, const Body& other);

    std::vector<Entry> colliders;
    std::vector<std::string> layerNames;
    // Of each pair, the first comes first by name.
    std::vector<std::pair<LayerIndex, LayerIndex>> meetingLayers;
    // Node::LayerChanges when the colliders' places were last looked up.
    std::uint64_t sortedAt = 0;
    // The activations of each overlapping pair, sorted.
    std::vector<Pair> touching;
    // Scratch of every step, kept for their memory: the world steps fifty times a second.
    std::vector<Pair> nowTouching;
    std::vector<Collider*> firsts;
    std::vector<Collider*> seconds;
    std::vector<std::pair<Body, Body>> entered;
    std::uint64_t lastActivation = 0;
};
