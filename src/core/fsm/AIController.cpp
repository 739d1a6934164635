/*
 * Reads state times from the machine, with 0 for a missing state.
 */
#include "core/fsm/AIController.h"

#include "engine/base/Time.h"

double AIController::GetStateEnterTime(StateID id) const {
    const FSMState* state = fsm.FindFSMState(id);
    return state ? state->EnterTime() : 0;
}

double AIController::GetStateLeaveTime(StateID id) const {
    const FSMState* state = fsm.FindFSMState(id);
    return state ? state->LeaveTime() : 0;
}

float AIController::GetCurrentStateDuration() const {
    // During a delayed entry this counts from the new state's previous entry.
    return static_cast<float>(Time::Now() - GetCurrentStateEnterTime());
}
