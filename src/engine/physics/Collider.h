// Trigger areas. They push nothing: they only report that they have begun to overlap.
#pragma once

#include "engine/physics/KeptLookup.h"
#include "engine/scene/Component.h"

class CollisionWorld;
class ITriggerHandler;

// A box, a circle or a convex polygon in its node's space, on its node's layer.
// XML: box="w h" (default: the node's rectangle), radius="r" or points="x y x y ...", each with offset="x y".
class Collider final : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    // One freed without being switched off (the game's end) leaves its world at once.
    ~Collider() override;

    void SetBox(Vec2 size, Vec2 offset = {});
    void SetCircle(float newRadius, Vec2 offset = {});
    // Stands for the convex hull of the points; of more than eight, eight evenly spread ones are kept.
    void SetPolygon(const std::vector<Vec2>& outline);

    // In world units.
    Rect Bounds() const;
    bool Overlaps(const Collider& other) const;
    bool Contains(Vec2 world) const;
    // The first component of its node that is a T, for the hits that a contact deals, which ask for their receiver at
    // every contact.
    template <class T>
    T* Receiver() const {
        return receiver.Find<T>(*GetNode());
    }

protected:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;

    // The corners in world units; a circle is one point with a radius.
    struct Outline {
        static constexpr std::size_t kMaxPoints = 8;

        Rect Bounds() const;
        bool Overlaps(const Outline& other) const;

        std::array<Vec2, kMaxPoints> points{};
        int count = 0;
        float radius = 0;
    };

    // Worked out again only when the node's world pose differs from the one it was last worked out for: most colliders
    // stand still between two steps.
    void Renew() const;
    const Outline& WorldOutline() const {
        Renew();
        return worldOutline;
    }
    const Rect& WorldBounds() const {
        Renew();
        return worldBounds;
    }
    void ForgetOutline();
    // The first trigger handler of its node.
    ITriggerHandler* Handler() { return handler.Find<ITriggerHandler>(*GetNode()); }

    static constexpr int kMeetsNone = -1;

    // What a renewal reads first, together.
    mutable bool isOutlined = false;
    // Whether the bounds were worked out again since the world last took them.
    mutable bool isBoundsNew = false;
    mutable Affine outlinedAt;
    mutable Rect worldBounds;
    // Changes each time the collider is switched on, which makes every overlap new.
    std::uint64_t activation = 0;
    // While the collider is on: its world, and the mark of its node's pose there when it is its own.
    CollisionWorld* world = nullptr;
    bool* poseMark = nullptr;
    // Where its layer stands among those that meet, which files it in the world: a step compares no names and reads
    // no collider of a layer that meets none.
    int layerIndex = kMeetsNone;
    KeptLookup handler;
    mutable KeptLookup receiver;
    mutable Outline worldOutline;
    // In the node's space.
    Outline shape{.count = 1};
};

// Implemented by components on a collider's own node.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& other) = 0;
};
