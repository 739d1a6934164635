// Pins its node to the screen: it follows the camera, is 2160 local units high and as wide as the screen's ratio gives.
// A panel that lives in the world needs no canvas; any node can have an order, be undrawn or let input through.
#pragma once

#include "engine/scene/Component.h"

class Canvas final : public Component {
public:
    static constexpr float kHeight = 2160;

    // Puts every canvas in front of the camera. The engine does so every frame; call it after a jump of the camera
    // if world positions of screen widgets are read at once.
    static void FollowCamera();

protected:
    void Awake() override;

private:
    void Cover(const Rect& view);
};
