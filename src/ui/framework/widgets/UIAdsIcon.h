// The video mark of a button. XML: GoIcon, and optionally GoAlter, which shows instead when videos are skipped.
#pragma once

#include "engine/scene/Component.h"

class UIAdsIcon final : public Component {
public:
    void SwitchIcon(bool isShow);

private:
    void Bind(Binder& bind) override;

    Ref<Node> GoIcon, GoAlter;
};
