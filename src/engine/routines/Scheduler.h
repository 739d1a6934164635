// Holds the running routines and resumes those whose wait is over.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/routines/Routines.h"
#include "engine/scene/Ref.h"

struct RoutineState {
    bool IsAlive() const { return !isOver && (!owner || ownerLife.IsAlive()); }

    // Freed last, since the coroutine's locals may still look at the rest as they go.
    Routine routine;
    // What each step asks of every routine, whether it is due, comes next and together.
    Segment segment = Segment::Update;
    bool isOver = false;
    bool survivesKillAll = false;
    // What the innermost waiting coroutine waits for.
    std::int64_t wakeFrame = 0;
    double wakeTime = 0;
    const Object* owner = nullptr;
    Lifeline ownerLife;
    std::function<bool()> condition;

    std::coroutine_handle<> waiting;
    std::string tag;
    std::exception_ptr failure;
};

class Scheduler final {
public:
    RoutineHandle Run(Routine routine, const RoutineOptions& options);
    void Step(Segment segment);
    int Count() const;

    // Only marks: a routine's frame is freed after the step, when none of its code can be on the stack.
    template <class Predicate>
    void KillIf(Predicate matches) {
        for (const auto& state : states) state->isOver = state->isOver || matches(*state);
    }

private:
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> states;
};
