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
    struct Body {
        Collider* collider;
        std::uint64_t activation;
        Outline outline;
        Rect bounds;

        // False once a handler has switched the collider off, even if it is on again.
        bool IsCurrent() const { return collider->IsRunning() && collider->activation == activation; }
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    std::vector<Body> BodiesOn(std::string_view layer) const;
    void Gather(std::string_view layer, std::vector<Body>& bodies) const;
    static void OutlineAll(const std::vector<Collider*>& found, std::vector<Body>& bodies);
    static Body BodyOf(Collider& collider);
    static void Notify(const Body& receiver, const Body& other);

    std::vector<Ref<Collider>> colliders;
    std::vector<std::pair<std::string, std::string>> meetingLayers;
    // The activations of each overlapping pair, sorted.
    std::vector<Pair> touching;
    // Scratch of every step, kept for their memory: the world steps fifty times a second.
    std::vector<Pair> nowTouching;
    std::vector<Collider*> firstColliders;
    std::vector<Collider*> secondColliders;
    std::vector<Body> firsts;
    std::vector<Body> seconds;
    std::vector<std::pair<Body, Body>> entered;
    std::uint64_t lastActivation = 0;
};
