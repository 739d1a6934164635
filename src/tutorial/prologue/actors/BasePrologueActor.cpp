#include "tutorial/prologue/actors/BasePrologueActor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(BasePrologueActor);

void BasePrologueActor::Bind(Binder& bind) {
    bind.Self(animator);
    // A machine's stroke ends by readying its next part.
    bind.Action("PlayAction", [this](const Argument&) { PlayAction(); });
    bind.Action("ReadyAction", [this](const Argument&) { ReadyAction(); });
}

void BasePrologueActor::ReadyAction() {
    animator->Play("Play");
}

void BasePrologueActor::StopAction() {
    animator->Play("Stop");
}
