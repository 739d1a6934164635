#include "ui/screens/main/UIHudBand.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIHudBand);

namespace {
// Half solid, it already hides what lies under it, so it takes the touches meant for it.
constexpr float kSolidEnoughToTouch = 0.5f;
}  // namespace

void UIHudBand::Bind(Binder& bind) {
    bind.Field("Stage", Stage);
    bind.Value("fade", fade);
    if (fade <= 0) bind.Fail("the band's fade must be a positive length");
}

float UIHudBand::Solidity() const {
    const float scrolled = (Stage->WorldRect().max.y - Screen::View().max.y) * kPixelsPerUnit;
    return Clamp01(scrolled / fade);
}

void UIHudBand::LateUpdate() {
    const float solidity = Solidity();
    GetNode()->SetAlpha(solidity);
    GetNode()->SetTouchTarget(solidity >= kSolidEnoughToTouch);
}
