// One state of a state machine: its three callbacks, its times and the one-shot callbacks that callers hang on it.
#pragma once

#include <utility>

#include "core/Method.h"
#include "core/fsm/StateID.h"

class AIController;

/// Any of the three may be empty.
struct FSMFunction {
    Method::FunctionVoid enter;
    Method::FunctionVoid update;
    Method::FunctionVoid leave;
};

class FSMState final {
public:
    using OneShot = Method::FunctionTemplate<AIController&>;

    FSMState(StateID id, FSMFunction function) : id(id), function(std::move(function)) {}

    /// Runs once, at the next entry.
    FSMState* OnEnter(OneShot callback) {
        onEnter = std::move(callback);
        return this;
    }
    /// Runs once, in place of the next advance out of this state.
    FSMState* OnComplete(OneShot callback) {
        onComplete = std::move(callback);
        return this;
    }
    void Reset() {
        onEnter = nullptr;
        onComplete = nullptr;
    }

    StateID ID() const { return id; }
    /// In scaled engine time.
    double EnterTime() const { return enterTime; }
    double LeaveTime() const { return leaveTime; }

private:
    friend class FSMSystem;

    // What every frame reads of the current state comes first and together, so that one reach into memory finds it.
    StateID id;
    float delayDuration = 0;
    double delayEnterTime = 0;
    double enterTime = 0;
    FSMFunction function;
    double leaveTime = 0;
    OneShot onEnter;
    OneShot onComplete;
    // Until the machine drops the state; the current one may outlive that.
    bool isRegistered = true;
};
