// Resumable routines: coroutines that wait for frames, seconds, conditions or each other.
// Pass a routine's arguments by value, and never make a capturing lambda a routine: both would dangle after a wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

// What `co_await` takes; made by the functions below.
class Wait final {
public:
    Wait(int frames, float seconds, std::function<bool()> condition)
        : frames(frames), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return condition ? condition() : frames <= 0; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin(*routine.promise().state, routine);
    }
    void await_resume() const {}

private:
    void Begin(RoutineState& state, std::coroutine_handle<> routine);

    int frames;
    float seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {1, 0, nullptr};
}
// Zero frames do not wait at all.
inline Wait Frames(int count) {
    return {count, 0, nullptr};
}
// Scaled seconds, and at least one frame.
inline Wait Seconds(float seconds) {
    return {1, seconds, nullptr};
}
// Tested at once, then every frame.
inline Wait Until(std::function<bool()> condition) {
    return {1, 0, std::move(condition)};
}

// A routine that has not begun. Hand it to Run, or `co_await` it to run it as part of the waiting one.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine routine) const noexcept { return routine.promise().caller; }
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return !coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const {
        coroutine.promise() = {caller.promise().state, caller};
        return coroutine;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

// Names one run of a routine. It stays safe to use after the run has ended.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    void Kill() const;

private:
    std::weak_ptr<RoutineState> state;
};
