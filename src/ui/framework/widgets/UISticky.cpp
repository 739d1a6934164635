/*
 * Places two kinds of widget from the camera's current view in LateUpdate, measured against
 * heights noted in Start.
 */
#include "ui/framework/widgets/UISticky.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UISticky);
REGISTER_COMPONENT(UIGradationPanelSticky);

namespace {

constexpr float kDarkestAlpha = 0.82f;

Vec2 ScreenMiddleAt(float viewportY) {
    return Screen::ViewportToWorld({0.5f, viewportY});
}

}  // namespace

void UISticky::Bind(Binder& bind) {
    bind.Value("viewportOffsetY", viewportOffsetY);
}

void UISticky::Start() {
    startY = GetNode()->Position().y;
}

void UISticky::LateUpdate() {
    // The lower of the two heights wins: with a start of 5, a screen line at 7 leaves the node at
    // 5, and a line at 3 takes it down to 3.
    GetNode()->SetPosition({GetNode()->Position().x, std::min(startY, ScreenMiddleAt(viewportOffsetY).y)});
}

void UIGradationPanelSticky::Bind(Binder& bind) {
    bind.Self(ImagePanel);
    bind.Value("viewportOffsetY", viewportOffsetY);
}

void UIGradationPanelSticky::Start() {
    startY = ScreenMiddleAt(1).y;
    distance = startY - ScreenMiddleAt(viewportOffsetY).y;
}

void UIGradationPanelSticky::LateUpdate() {
    const Vec2 top = ScreenMiddleAt(1);
    GetNode()->SetPosition(top);
    // With a distance of 10, a scroll of 5 gives half the darkest alpha, 0.41; beyond 10 it stays
    // at 0.82.
    ImagePanel->SetAlpha(kDarkestAlpha * Clamp01(std::abs(startY - top.y) / distance));
}
