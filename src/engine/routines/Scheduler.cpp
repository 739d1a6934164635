/*
 * Keeps every started routine in one list and resumes those that are due. Run takes a routine to
 * its first wait, where Wait::Begin notes in the shared state which coroutine stopped and when it
 * may go on; Step compares those notes with the clock and resumes it. Killing only sets a mark,
 * which the EndOfFrame step turns into removal. The lists of states and owners must stay the same
 * length and order, since owners are matched by index.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Time.h"

namespace {
// A wait written as a float may be a hair longer than the whole number of frames it means.
constexpr double kTimeTolerance = 1e-4;

Scheduler& TheScheduler() {
    return Engine::Current().Service<Scheduler>();
}
}  // namespace

// With nested routines, `routine` is the innermost one and not the one that the state owns, so a
// resume goes straight to where the code stopped.
void Wait::Begin(RoutineState& state, std::coroutine_handle<> routine) {
    state.waiting = routine;
    state.wakeFrame = Time::FrameCount() + frames;
    state.wakeTime = Time::Now() + seconds - kTimeTolerance;
    state.condition = std::move(condition);
}

// Kept until control is back in Resume, which throws it to the caller of Run or Step.
void Routine::promise_type::unhandled_exception() const {
    state->failure = std::current_exception();
    state->isOver = true;
}

bool RoutineHandle::IsRunning() const {
    const auto locked = state.lock();
    return locked && locked->IsAlive();
}

void RoutineHandle::Kill() const {
    if (const auto locked = state.lock()) locked->isOver = true;
}

RoutineHandle Scheduler::Run(Routine routine, const RoutineOptions& options) {
    if (!routine.coroutine) return {};
    // A copy of the pointer, not a reference: the routine may start others as it runs, and the
    // list may then move.
    const auto state = states.emplace_back(std::make_shared<RoutineState>());
    owners.push_back(options.owner);
    // Must be set before the first resume, since a wait reads the state from the promise.
    routine.coroutine.promise().state = state.get();
    state->waiting = routine.coroutine;
    state->routine = std::move(routine);
    state->owner = options.owner;
    if (options.owner) state->ownerLife = options.owner->GetLifeline();
    state->tag = options.tag;
    state->segment = options.segment;
    state->survivesKillAll = options.survivesKillAll;
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Step(Segment segment) {
    const std::int64_t frame = Time::FrameCount();
    const double now = Time::Now();
    // The count is taken once, so routines started during this step, which have already run to
    // their first wait, are not looked at until a later one.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        // The states lie all over memory: the next one is fetched while this one is looked at.
        if (i + 1 < count) __builtin_prefetch(states[i + 1].get());
        RoutineState& state = *states[i];
        if (state.segment != segment || frame < state.wakeFrame || now < state.wakeTime || !state.IsAlive()) continue;
        if (!state.condition || state.condition()) Resume(state);
    }
    if (segment != Segment::EndOfFrame) return;

    // Freed only once the list is whole again: a routine's locals may kill others as they go.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i]->IsAlive()) {
            ended.push_back(std::move(states[i]));
            continue;
        }
        if (kept != i) {
            // With A, a dead B and C, C moves to place 1, and its owner must move along.
            states[kept] = std::move(states[i]);
            owners[kept] = owners[i];
        }
        ++kept;
    }
    states.resize(kept);
    owners.resize(kept);
}

int Scheduler::Count() const {
    return static_cast<int>(std::ranges::count_if(states, [](const auto& state) { return state->IsAlive(); }));
}

void Scheduler::Resume(RoutineState& state) {
    state.waiting.resume();
    // The flag is kept if already set, so a routine that killed itself stays dead although it is
    // not done.
    state.isOver = state.isOver || state.routine.coroutine.done();
    if (state.failure) std::rethrow_exception(state.failure);
}

RoutineHandle Routines::Run(Routine routine, const RoutineOptions& options) {
    return TheScheduler().Run(std::move(routine), options);
}

void Routines::Kill(std::string_view tag) {
    // An empty tag would match all untagged routines, whoever owns them.
    if (!tag.empty()) TheScheduler().KillIf([tag](const RoutineState& state) { return state.tag == tag; });
}

void Routines::Kill(const Object* owner) {
    if (owner) TheScheduler().KillOwnedBy(owner);
}

void Routines::Kill(const Object* owner, std::string_view tag) {
    // Here an empty tag does count: it picks the owner's untagged routines.
    TheScheduler().KillIf([=](const RoutineState& state) { return state.owner == owner && state.tag == tag; });
}

void Routines::KillAll() {
    TheScheduler().KillIf([](const RoutineState& state) { return !state.survivesKillAll; });
}

int Routines::Count() {
    return TheScheduler().Count();
}
