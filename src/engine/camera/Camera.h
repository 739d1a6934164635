// The orthographic view of the world, and the conversions between world and screen.
#pragma once

#include "engine/scene/Component.h"

class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 9.6f;

    // The camera woken last; null when the scene has none.
    static Camera* Main();

    // Half the height of the view, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float newSize) { size = newSize; }

protected:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    float size = kDefaultSize;
};

// Screen points are pixels and viewport points fractions, both from the bottom left.
// Without a camera the view is one of the default size around the origin.
namespace Screen {
Vec2 Size();
// The part of the world on screen.
Rect View();
Vec2 ViewportToWorld(Vec2 viewport);
Vec2 WorldToViewport(Vec2 world);
inline Vec2 ScreenToWorld(Vec2 screen) {
    return ViewportToWorld(screen / Size());
}
inline Vec2 WorldToScreen(Vec2 world) {
    return WorldToViewport(world) * Size();
}
}  // namespace Screen
