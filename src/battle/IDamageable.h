// The one way in which an attack reaches whatever it touches.
#pragma once

class Node;
struct AffectData;

// Implemented by a component on the collider's own node.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void OnDamage(Node* shooter, const AffectData& affectData) = 0;
};
