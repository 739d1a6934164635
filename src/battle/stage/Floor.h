// Ground that shots can land on. It takes every hit and minds none.
#pragma once

#include "battle/IDamageable.h"
#include "engine/scene/Component.h"

class Floor final : public Component, public IDamageable {
public:
    void OnDamage(Node*, const AffectData&) override {}
};
