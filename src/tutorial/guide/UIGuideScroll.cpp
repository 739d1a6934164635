/*
 * Switches the scroll hint on and off, and restarts its idle clip whenever it is shown.
 */
#include "tutorial/guide/UIGuideScroll.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIGuideScroll);

void UIGuideScroll::Bind(Binder& bind) {
    bind.Self(animator);
}

void UIGuideScroll::SetActive(bool active) {
    Component::SetActive(active);
    if (active) animator->Play("Idle");
}
