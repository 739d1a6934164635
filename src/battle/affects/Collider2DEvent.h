// Lets an affect or a projectile own colliders on its children: each passes its contacts on to the owner above it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

template <class Owner>
class Collider2DEvent : public Component, public ITriggerHandler {
public:
    void OnTriggerEnter(::Collider& other) override {
        if (auto* owner = GetNode()->template GetComponentInParent<Owner>()) owner->OnTriggerEnter(other);
    }
};
