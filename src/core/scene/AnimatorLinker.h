// Relays animation events. A clip's CallAnim_Func_0 to _2 run the callbacks that code has set, and its
// CallAnim_EngineEvent_0 to _2 the actions that the XML attributes engineEvent_0 to _2 list.
#pragma once

#include <array>

#include "core/Method.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

class AnimatorLinker final : public Component {
public:
    /// An id other than 0, 1 or 2 is ignored.
    void SetAction(int actionId, Method::FunctionVoid action);

protected:
    void Bind(Binder& bind) override;

private:
    static constexpr int kSlots = 3;

    std::array<Method::FunctionVoid, kSlots> functions;
    std::array<Signal<>, kSlots> engineEvents;
};
