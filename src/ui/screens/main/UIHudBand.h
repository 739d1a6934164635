// The band under the top bar in which the gold counter and the booster button stand. Over the battlefield at rest it is
// clear and lets the sky through; as the battlefield is scrolled away it turns solid and takes the touches, so that
// the factory passes under it as under the top bar, and never under loose counters.
// XML: Stage, the world screen, whose top edge is the screen's top at rest; fade, the scroll in pixels over which
// the band turns solid.
#pragma once

#include "engine/scene/Component.h"

class UIHudBand final : public Component {
public:
    // Between 0, at rest, and 1.
    float Solidity() const;

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    Ref<Node> Stage;
    float fade = 1;
};
