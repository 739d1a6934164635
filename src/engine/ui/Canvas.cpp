#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Canvas);

namespace {
struct CanvasList {
    std::vector<Ref<Canvas>> canvases;
};
}  // namespace

void Canvas::FollowCamera() {
    auto& canvases = Engine::Current().Service<CanvasList>().canvases;
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas; });
    const Rect view = Screen::View();
    for (Canvas* canvas : canvases) canvas->Cover(view);
}

void Canvas::Awake() {
    Engine::Current().Service<CanvasList>().canvases.emplace_back(this);
    Cover(Screen::View());
}

void Canvas::Cover(const Rect& view) {
    Node& node = *GetNode();
    const float parentScale = Length(node.Parent()->ToWorld().y);
    node.SetSize({kHeight * Screen::Size().x / Screen::Size().y, kHeight});
    node.SetLocalScale(view.Height() / kHeight / parentScale);
    node.SetPosition(view.Center());
}
