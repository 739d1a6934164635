// An actor driven by a state machine, which it advances once a frame: a unit, a factory line or one of its zones.
//
//     FSM().AddFSMState(UnitStateID::Move, {.enter = [this] { OnMoveEnter(); }, .update = [this] { Walk(); }});
//     SetState(UnitStateID::Move)->OnComplete([](AIController& unit) { unit.SetState(UnitStateID::Idle); });
#pragma once

#include "core/fsm/Actor.h"
#include "core/fsm/FSMSystem.h"

class AIController : public Actor {
public:
    virtual void Reset() {}
    /// Brings the actor into play.
    virtual void OnEnter() = 0;

    FSMSystem& FSM() { return fsm; }
    const FSMSystem& FSM() const { return fsm; }

    FSMState* SetState(StateID id, float delay = 0) { return fsm.SetState(id, delay); }
    FSMState* SetStateForce(StateID id, float delay = 0) { return fsm.SetStateForce(id, delay); }
    FSMState* SetPrevState() { return fsm.SetPrevState(); }
    FSMState* PushState(StateID id, float delay = 0) { return fsm.PushState(id, delay); }
    FSMState* AddState(StateID id, float delay = 0) { return fsm.AddState(id, delay); }
    FSMState* AddState(int index, StateID id, float delay = 0) { return fsm.AddState(index, id, delay); }
    FSMState* NextState() { return fsm.NextState(); }

    /// Still the previous state while a delayed entry is pending.
    StateID CurrentStateID() const { return fsm.IsEnterPending() ? fsm.PrevStateID() : fsm.CurrentStateID(); }
    StateID PrevStateID() const { return fsm.PrevStateID(); }

    // In scaled engine time; 0 for a state that does not exist.
    virtual double GetStateEnterTime(StateID id) const;
    double GetStateLeaveTime(StateID id) const;
    double GetCurrentStateEnterTime() const {
        const FSMState* state = fsm.CurrentRegisteredState();
        return state ? state->EnterTime() : 0;
    }
    double GetCurrentStateLeaveTime() const { return GetStateLeaveTime(fsm.CurrentStateID()); }
    float GetCurrentStateDuration() const;

protected:
    /// Registers the states.
    virtual void MakeFSM() = 0;
    /// Does nothing while the machine has no states.
    void Update() override { fsm.Update(); }

    // Called around every state's own callbacks, in this order and before them.
    virtual void OnAnyStateEnter() {}
    virtual void OnAnimationEnter() {}
    virtual void OnAnyStateUpdate() {}
    /// Until when, in scaled engine time, OnAnyStateUpdate surely does nothing, whatever else happens meanwhile but a
    /// change of the machine: till then a machine whose state only waits is not looked at. Never, unless overridden.
    virtual double QuietUntil() const { return 0; }
    /// Until when, in scaled engine time, the current state's own update surely does nothing, whatever else happens
    /// meanwhile but a change of the machine or a FSMSystem::Recheck: a state that only waits for its clip's end.
    /// Never, unless overridden.
    virtual double StateQuietUntil() const { return 0; }
    virtual void OnAnyStateLeave() {}
    virtual void OnAnimationLeave() {}

private:
    friend class FSMSystem;

    FSMSystem fsm{*this};
};
