/*
 * Every receiver of a dispatch gets the same message object by reference, so an answer written by
 * one is visible to those after it.
 */
#include "core/bus/EventManager.h"

#include "core/CoreLinks.h"

void EventManager::OnEvent(EventMessage& message) {
    if (const auto& currentStates = CoreLinks::Current().receivers.currentStates) currentStates(message);
    OnEventDefault(message);
}

void EventManager::OnEvent(eGameState state, EventMessage& message) {
    if (const auto& statesOf = CoreLinks::Current().receivers.statesOf) statesOf(state, message);
    OnEventDefault(message);
}

void EventManager::OnEventBattle(EventMessage& message) {
    const CoreLinks& links = CoreLinks::Current();
    const eGameState current = links.currentGameState ? links.currentGameState() : eGameState::World;
    const bool hasOwnBattle = current == eGameState::BossChallenge || current == eGameState::Raid;
    // With Raid current this sends to Raid's states; with Shop current, or no currentGameState
    // set, to World's.
    OnEvent(hasOwnBattle ? current : eGameState::World, message);
}

void EventManager::OnEventDefault(EventMessage& message) {
    const CoreLinks::Receivers& all = CoreLinks::Current().receivers;
    for (const auto* receiver : {&all.mainUI, &all.popups, &all.tutorial, &all.guide, &all.popovers}) {
        // An unset receiver is skipped. The order matters, since a later answer replaces an
        // earlier one.
        if (*receiver) (*receiver)(message);
    }
}
