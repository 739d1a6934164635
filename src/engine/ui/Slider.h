// A bar that shows a share. It takes no input.
#pragma once

#include "engine/scene/Component.h"

// XML: a descendant "Fill" stretched over its parent, an optional "Handle" that rides its end, value, vertical.
class Slider final : public Component {
public:
    float Value() const { return value; }
    // Clamped to 0..1.
    void SetValue(float newValue);

protected:
    void Bind(Binder& bind) override;
    void Awake() override { SetValue(value); }

private:
    Ref<Node> fill;
    Ref<Node> handle;
    float value = 0;
    bool isVertical = false;
};
