// Stretches its node's size or position, once, by how much wider or narrower the screen is than the standard.
// XML: scaleAxis and positionAxis, each "horizontal", "vertical" or "both".
#pragma once

#include "engine/scene/Component.h"

enum class eResolutionAxis { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

class ResolutionRectTransform final : public Component {
public:
    /// Start calls this; whoever needs the size sooner may too.
    void SetResolution();

protected:
    void Bind(Binder& bind) override;
    void Start() override { SetResolution(); }

private:
    eResolutionAxis scaleAxis = eResolutionAxis::None;
    eResolutionAxis positionAxis = eResolutionAxis::None;
    bool IsDirty = true;
};
