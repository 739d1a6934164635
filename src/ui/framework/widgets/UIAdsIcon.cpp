/*
 * Shows either the icon or its alternative; without an alternative, hiding the icon leaves nothing
 * in its place.
 */
#include "ui/framework/widgets/UIAdsIcon.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIAdsIcon);

void UIAdsIcon::SwitchIcon(bool isShow) {
    GoIcon->SetActive(isShow);
    if (GoAlter) GoAlter->SetActive(!isShow);
}

void UIAdsIcon::Bind(Binder& bind) {
    bind.Field("GoIcon", GoIcon);
    bind.Optional("GoAlter", GoAlter);
}
