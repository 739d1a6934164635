// A touch target that reports clicks, and its two-state relative.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// XML: click="Action", interactable="false", disabledColor (the tint of the node's graphic while not interactable).
class Button : public Component, public IPressHandler {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool newInteractable);
    Color DisabledColor() const { return disabledColor; }

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;

protected:
    void Bind(Binder& bind) override;

private:
    bool interactable = true;
    Color disabledColor = Color::Hex(0x9a94a6);
    Color restColor;
};

// A check box. XML: a child "Check" that shows while on, on="true", change="Action" (takes a bool).
class Toggle final : public Button {
public:
    bool IsOn() const { return isOn; }
    // Reports a change, as a click does.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Node> check;
    bool isOn = false;
};

// A bare touch area. XML: down, up and click name actions, which may take the PointerEvent.
class TouchArea final : public Component, public IPressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }

    Signal<PointerEvent> onDown, onUp, onClick;

protected:
    void Bind(Binder& bind) override;
};
