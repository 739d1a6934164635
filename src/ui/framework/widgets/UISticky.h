// Widgets in the world that hold on to the screen while the camera scrolls down past them.
// XML, for both: viewportOffsetY, a height on the screen from 0 (bottom) to 1.
#pragma once

#include "engine/scene/Component.h"

class Image;

// A header that rests where it started, and stays on that line of the screen once the line has reached it.
class UISticky final : public Component {
private:
    void Bind(Binder& bind) override;
    void Start() override;
    void LateUpdate() override;

    float startY = 0;
    float viewportOffsetY = 1;
};

// An Image pinned to the top of the screen, which darkens as the view scrolls by the distance from there to the line.
class UIGradationPanelSticky final : public Component {
private:
    void Bind(Binder& bind) override;
    void Start() override;
    void LateUpdate() override;

    Ref<Image> ImagePanel;
    float viewportOffsetY = 0;
    float startY = 0;
    float distance = 0;
};
