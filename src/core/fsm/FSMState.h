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

// What every frame reads of the current state (whether its entry waits, its update, its time of entry, whether the
// machine still holds it) lies in its first 64 bytes, and the state starts a cache line, so that one reach into memory
// finds it all: a machine's state is touched once a frame, long after the last.
class alignas(64) FSMState final {
public:
    using OneShot = Method::FunctionTemplate<AIController&>;

    FSMState(StateID id, FSMFunction function)
        : update(std::move(function.update)),
          id(id),
          enter(std::move(function.enter)),
          leave(std::move(function.leave)) {}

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

    Method::FunctionVoid update;
    double delayEnterTime = 0;
    double enterTime = 0;
    StateID id;
    float delayDuration = 0;
    // Until the machine drops the state; the current one may outlive that.
    bool isRegistered = true;

    Method::FunctionVoid enter;
    Method::FunctionVoid leave;
    double leaveTime = 0;
    OneShot onEnter;
    OneShot onComplete;
};
