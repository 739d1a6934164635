#include "core/fsm/FSMSystem.h"

#include <algorithm>
#include <limits>

#include "core/Util.h"
#include "core/fsm/AIController.h"
#include "engine/base/Time.h"

bool FSMSystem::AddFSMState(StateID id, FSMFunction function) {
    if (ContainsFSMState(id)) return false;
    Wake();
    states.push_back(std::make_unique<FSMState>(id, std::move(function)));
    ids.push_back(id);
    if (!current) {
        current = states.back().get();
        currentStateID = id;
    }
    return true;
}

void FSMSystem::RemoveFSMState(StateID id) {
    if (id == StateID()) return;
    Wake();
    for (auto& state : states) {
        if (state->id == id) Drop(std::move(state));
    }
    std::erase(states, nullptr);
    std::erase(ids, id);
    std::erase(queue, id);
    if (busy == 0) FreeDropped();
}

void FSMSystem::ClearFSMState() {
    Wake();
    ++changes;
    for (auto& state : states) Drop(std::move(state));
    states.clear();
    ids.clear();
    current = nullptr;
    currentStateID = {};
    if (busy == 0) FreeDropped();
}

void FSMSystem::ResetFSMState() {
    for (const auto& state : states) state->Reset();
}

// Asked every frame by every unit, so it looks through the ids side by side.
FSMState* FSMSystem::FindFSMState(StateID id) const {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? nullptr : states[found - ids.begin()].get();
}

void FSMSystem::Start(StateID id) {
    if (!ContainsFSMState(id)) return;
    Wake();
    ++changes;
    const Busy calling(*this);
    prevStateID = {};
    currentStateID = id;
    current = FindFSMState(id);
    RunEnterCallbacks();
}

FSMState* FSMSystem::SetState(StateID id, float delay) {
    queue.clear();
    return Switch(id, delay);
}

FSMState* FSMSystem::PushState(StateID id, float delay) {
    if (!ContainsFSMState(id)) return nullptr;
    queue.insert(queue.begin(), currentStateID);
    return Switch(id, delay);
}

FSMState* FSMSystem::AddState(int index, StateID id, float delay) {
    FSMState* state = FindFSMState(id);
    if (!state) return nullptr;
    Wake();
    queue.insert(queue.begin() + std::clamp(index, 0, static_cast<int>(queue.size())), id);
    state->delayDuration = delay;
    return state;
}

FSMState* FSMSystem::NextState() {
    Wake();
    const Busy calling(*this);
    if (current && current->onComplete) {
        std::exchange(current->onComplete, nullptr)(owner);
        return nullptr;
    }
    if (queue.empty()) return nullptr;
    // The head goes before the switch, whose callbacks may empty or advance the queue themselves.
    const FSMState* next = FindFSMState(queue.front());
    queue.erase(queue.begin());
    return next ? Switch(next->id, next->delayDuration) : nullptr;
}

void FSMSystem::Update() {
    if (Time::Now() < restUntil) {
        // Listed anew (stopped and started again) while out of the walk.
        if (isOutOfWalk) owner.RestUntil(FramePhase::Update, restUntil);
        return;
    }
    // The walk steps the owner again from the frame its rest ends in.
    isOutOfWalk = false;
    if (!current) return;
    const Busy calling(*this);
    owner.OnAnyStateUpdate();
    if (current && current->delayDuration > 0 && !IsEnterPending()) Enter();
    if (!current) return;
    if (IsEnterPending()) return Rest();
    FSMState& state = *current;
    if (!state.update) return Rest();
    const unsigned change = changes;
    state.update();
    if (change == changes && current == &state) RestAfterUpdate();
}

void FSMSystem::Rest() {
    const double quiet = owner.QuietUntil();
    if (quiet <= Time::Now()) return;
    const double waiting = IsEnterPending() ? Util::NotPassedBefore(current->delayEnterTime, current->delayDuration)
                                            : std::numeric_limits<double>::infinity();
    restUntil = std::min(quiet, waiting);
    OutOfWalk();
}

// A state's update that only waits for a known moment (a clip's end) has nothing to do before it.
void FSMSystem::RestAfterUpdate() {
    const double now = Time::Now();
    const double stateQuiet = owner.StateQuietUntil();
    if (stateQuiet <= now) return;
    const double quiet = std::min(stateQuiet, owner.QuietUntil());
    if (quiet <= now) return;
    restUntil = quiet;
    OutOfWalk();
}

// The walk then passes the owner by without reading it until the frame its rest ends in: its memory is cold, many
// zones wait so for their line, and heroes in battle between their attacks.
void FSMSystem::OutOfWalk() {
    isOutOfWalk = true;
    owner.RestUntil(FramePhase::Update, restUntil);
}

void FSMSystem::BackIntoWalk() {
    isOutOfWalk = false;
    owner.Rouse(FramePhase::Update);
}

void FSMSystem::Drop(std::unique_ptr<FSMState> state) {
    state->isRegistered = false;
    dropped.push_back(std::move(state));
}

void FSMSystem::FreeDropped() {
    std::erase_if(dropped, [this](const auto& state) { return state.get() != current; });
}

FSMState* FSMSystem::Switch(StateID id, float delay) {
    FSMState* next = FindFSMState(id);
    if (!next) return nullptr;
    const Busy calling(*this);
    Wake();
    const unsigned change = ++changes;
    prevStateID = currentStateID;
    // A state that switches while it is being left is not left a second time.
    if (!std::exchange(isLeaving, false)) Leave();
    if (change != changes) return FindFSMState(id);

    currentStateID = id;
    current = next;
    if (delay > 0) {
        next->delayEnterTime = Time::Now();
        next->delayDuration = delay;
    } else {
        Enter();
    }
    // The callbacks may have rebuilt the machine; while the state is still held, it is the one of its id.
    return next->isRegistered ? next : FindFSMState(id);
}

void FSMSystem::Leave() {
    FSMState* state = current;
    isLeaving = true;
    owner.OnAnyStateLeave();
    owner.OnAnimationLeave();
    if (state->leave) state->leave();
    state->leaveTime = Time::Now();
    isLeaving = false;
}

void FSMSystem::Enter() {
    Wake();
    // A state removed while its entry waited is not entered. The current state is the one of its id while the machine
    // holds it, since an id is held once; only one that was dropped needs a search, for another of the same id.
    if (!current || !current->isRegistered) {
        FSMState* registered = FindFSMState(currentStateID);
        if (!registered) return;
        current = registered;
    }
    const unsigned change = changes;
    current->delayDuration = 0;
    current->delayEnterTime = 0;
    if (const FSMState::OneShot onEnter = std::exchange(current->onEnter, nullptr)) onEnter(owner);
    if (change == changes) RunEnterCallbacks();
}

void FSMSystem::RunEnterCallbacks() {
    const unsigned change = changes;
    FSMState* state = current;
    state->enterTime = Time::Now();
    owner.OnAnyStateEnter();
    if (change == changes) owner.OnAnimationEnter();
    if (change == changes && state->enter) state->enter();
}
