// The message bus. There is no queue and no subscription: a message goes at once, on the sender's stack, to the game
// states and then to the main UI, the popups, the tutorial, the guide and the popovers. Receivers may send in turn.
#pragma once

#include "core/Singleton.h"
#include "core/bus/EventMessage.h"
#include "core/bus/eGameState.h"

class EventManager final : public Singleton<EventManager> {
public:
    /// To the current state of each layer, then to the default receivers.
    void OnEvent(EventMessage& message);
    /// To the layer states of `state`, current or not, then to the default receivers.
    void OnEvent(eGameState state, EventMessage& message);
    /// As above for the boss challenge or the raid when one is current, and otherwise for the world.
    void OnEventBattle(EventMessage& message);
    void OnEventDefault(EventMessage& message);

    // For a message, or a bare id, whose answers nobody reads.
    void OnEvent(EventMessage&& message) { OnEvent(message); }
    void OnEvent(eGameState state, EventMessage&& message) { OnEvent(state, message); }
    void OnEventBattle(EventMessage&& message) { OnEventBattle(message); }
};
