/*
 * Keeps the camera that woke last in an engine service and works out the visible rectangle from
 * it. The viewport conversions compute that rectangle anew at each call, so they follow a moving
 * or zooming camera.
 */
#include "engine/camera/Camera.h"

#include "engine/Engine.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Camera);

namespace {
struct MainCamera {
    Ref<Camera> camera;
};
}  // namespace

Camera* Camera::Main() {
    return Engine::Current().Service<MainCamera>().camera;
}

void Camera::Bind(Binder& bind) {
    bind.Value("size", size);
}

void Camera::Awake() {
    Engine::Current().Service<MainCamera>().camera = this;
}

Vec2 Screen::Size() {
    return Engine::Current().ScreenSize();
}

Rect Screen::View() {
    const Camera* camera = Camera::Main();
    const float height = 2 * (camera ? camera->OrthographicSize() : Camera::kDefaultSize);
    // The width follows the screen's shape: at 1080 by 1920 pixels the default height of 19.2
    // gives 10.8.
    return Rect::Around(camera ? camera->GetNode()->Position() : Vec2{}, {height * Size().x / Size().y, height});
}

Vec2 Screen::ViewportToWorld(Vec2 viewport) {
    const Rect view = View();
    return view.min + viewport * view.Size();
}

Vec2 Screen::WorldToViewport(Vec2 world) {
    const Rect view = View();
    return (world - view.min) / view.Size();
}
