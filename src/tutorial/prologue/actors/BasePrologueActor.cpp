#include "tutorial/prologue/actors/BasePrologueActor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"

REGISTER_COMPONENT(BasePrologueActor);

void BasePrologueActor::Bind(Binder& bind) {
    bind.Self(animator);
    // A machine's stroke ends by readying its next part.
    bind.Action("PlayAction", [this](const Argument&) { PlayAction(); });
    bind.Action("ReadyAction", [this](const Argument&) { ReadyAction(); });
    // The sound of a stroke, a blow or a pop, on the frame of the animation that makes it.
    bind.Action("CallSound", [](const Argument& key) {
        if (const auto* name = std::get_if<std::string>(&key)) SoundManager::OnPlay(*name, 0, false);
    });
}

void BasePrologueActor::ReadyAction() {
    animator->Play("Play");
}

void BasePrologueActor::StopAction() {
    animator->Play("Stop");
}
