/*
 * Bind registers, for each slot, one event list and two actions that clips call by name. The
 * actions look into the arrays only when they are called, so SetAction may come before or after
 * Bind.
 */
#include "core/scene/AnimatorLinker.h"

#include "core/Util.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AnimatorLinker);

void AnimatorLinker::Bind(Binder& bind) {
    for (int slot = 0; slot < kSlots; ++slot) {
        bind.Event(Format("engineEvent_{0}", slot), engineEvents[slot]);
        bind.Action(Format("CallAnim_EngineEvent_{0}", slot), [this, slot](const Argument&) { engineEvents[slot](); });
        bind.Action(Format("CallAnim_Func_{0}", slot), [this, slot](const Argument&) {
            // A copy, since the callback may set its own successor.
            if (const Method::FunctionVoid function = functions[slot]) function();
        });
    }
}

void AnimatorLinker::SetAction(int actionId, Method::FunctionVoid action) {
    // Setting an empty action clears the slot, since the clip's call skips an empty one.
    if (!Util::OutOfRange(actionId, kSlots)) functions[actionId] = std::move(action);
}
