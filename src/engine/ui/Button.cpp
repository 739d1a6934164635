/*
 * Dims the node's graphic while a control is not interactable, and passes clicks on as signals.
 * Toggle wraps Button's Bind and click handling and adds a state that shows or hides a child.
 */
#include "engine/ui/Button.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(TouchArea);

void Button::SetInteractable(bool newInteractable) {
    if (std::exchange(interactable, newInteractable) == newInteractable) return;
    Graphic* graphic = GetNode()->GetGraphic();
    if (!graphic) return;
    // The tint multiplies the colour of this moment; enabling puts that colour back and drops one
    // set in between.
    if (!interactable) restColor = graphic->GetColor();
    graphic->SetColor(interactable ? restColor : restColor * disabledColor);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

void Button::Bind(Binder& bind) {
    GetNode()->SetTouchTarget(true);
    // Read into a local, because SetInteractable returns early when the member already holds the
    // value and would skip the tint.
    bool startsInteractable = true;
    bind.Value("disabledColor", disabledColor);
    bind.Value("interactable", startsInteractable);
    bind.Event("click", onClick);
    SetInteractable(startsInteractable);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    check->SetActive(on);
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // The state flips before onClick, so click listeners see the new one.
    if (IsInteractable()) SetOn(!isOn);
    Button::OnPointerClick(event);
}

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Field("Check", check);
    bind.Value("on", isOn);
    bind.Event("change", onValueChanged);
    check->SetActive(isOn);
}

void TouchArea::Bind(Binder& bind) {
    GetNode()->SetTouchTarget(true);
    bind.Event("down", onDown);
    bind.Event("up", onUp);
    bind.Event("click", onClick);
}
