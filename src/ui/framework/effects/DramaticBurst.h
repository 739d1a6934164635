// Bursts of particles at a point of the world, which go back to the effect pool by themselves.
#pragma once

#include "engine/scene/Node.h"

class DramaticBurst : public Component {
public:
    void Dramatic(Vec2 worldPosition);
    void Hide();

private:
    void OnDisable() override { KillRoutines(); }
    Routine HideLater();
};

// Its coins draw at the given order and its sparkles just above. XML: a descendant named Sparkles.
class DramaticMoney final : public DramaticBurst {
public:
    static DramaticMoney* CallDramatic(Vec2 worldPosition, int sortingOrder);

private:
    void Bind(Binder& bind) override;

    Ref<Node> Sparkles;
};

class DramaticLevelup final : public DramaticBurst {
public:
    static DramaticLevelup* CallDramatic(Vec2 worldPosition);
};

class DramaticMedal final : public DramaticBurst {
public:
    static DramaticMedal* CallDramatic(Vec2 worldPosition);
};
