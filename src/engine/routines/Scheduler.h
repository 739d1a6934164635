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
    // As KillIf for the routines of that owner, found among the owners alone.
    void KillOwnedBy(const Object* owner) {
        for (std::size_t i = 0; i < owners.size(); ++i) {
            if (owners[i] == owner) states[i]->isOver = true;
        }
    }

private:
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> states;
    // The owner of each state, at its place: a node switched off (a shot, an attack, dozens a second) kills its
    // routines, and a search of the states themselves read every one of them from cold memory.
    std::vector<const Object*> owners;
};
