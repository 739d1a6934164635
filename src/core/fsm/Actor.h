// A component that is a thing in the world, with shorthands for its node's place.
#pragma once

#include "engine/scene/Node.h"

// Forwards every call to the component's node and stores nothing itself, so a change made directly
// on the node shows here at once.
class Actor : public Component {
public:
    // Null for a node without a parent; ParentName then gives an empty string.
    Node* Parent() const { return GetNode()->Parent(); }
    std::string ParentName() const { return Parent() ? Parent()->Name() : std::string(); }
    /// Keeps the place in the world.
    void SetParent(Node* parent) { GetNode()->SetParent(parent, Keep::WorldPose); }

    Vec2 Position() const { return GetNode()->Position(); }
    void SetPosition(Vec2 world) { GetNode()->SetPosition(world); }
    // Relative to the parent: under an unrotated, unscaled parent at (10, 0), local (2, 0) is
    // world (12, 0).
    Vec2 LocalPosition() const { return GetNode()->LocalPosition(); }
    void SetLocalPosition(Vec2 local) { GetNode()->SetLocalPosition(local); }
    float Rotation() const { return GetNode()->Rotation(); }
    void SetRotation(float degrees) { GetNode()->SetRotation(degrees); }
    float LocalRotation() const { return GetNode()->LocalRotation(); }
    void SetLocalRotation(float degrees) { GetNode()->SetLocalRotation(degrees); }
    Vec2 LocalScale() const { return GetNode()->LocalScale(); }
    void SetLocalScale(Vec2 scale) { GetNode()->SetLocalScale(scale); }

    const std::string& Layer() const { return GetNode()->Layer(); }
    void SetLayer(std::string_view layer) { GetNode()->SetLayer(layer); }
};
