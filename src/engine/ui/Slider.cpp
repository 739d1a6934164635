/*
 * Turns a share into anchors: at 0.25 the fill covers the left quarter of its parent, or the
 * bottom quarter when vertical, and the handle sits at its edge.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    fill->SetAnchors({0, 0}, isVertical ? Vec2{1, value} : Vec2{value, 1});
    fill->SetDrawn(value > 0);
    const Vec2 end = isVertical ? Vec2{0.5f, value} : Vec2{value, 0.5f};
    if (handle) handle->SetAnchors(end, end);
}

void Slider::Bind(Binder& bind) {
    bind.Field("Fill", fill);
    bind.Optional("Handle", handle);
    bind.Value("value", value);
    bind.Value("vertical", isVertical);
}
