// The state machine of an AIController: a current state, delayed entries and a queue of states to follow.
// Any callback may switch state or rebuild the machine; the change it interrupted is then abandoned.
#pragma once

#include <memory>
#include <vector>

#include "core/Util.h"
#include "core/fsm/FSMState.h"

class FSMSystem final {
public:
    explicit FSMSystem(AIController& owner) : owner(owner) {}

    /// The first state added becomes current without being entered. A second one under the same id is refused.
    bool AddFSMState(StateID id, FSMFunction function = {});
    void RemoveFSMState(StateID id);
    void ClearFSMState();
    /// Drops every state's one-shot callbacks.
    void ResetFSMState();
    FSMState* FindFSMState(StateID id) const;
    bool ContainsFSMState(StateID id) const { return FindFSMState(id) != nullptr; }
    int GetStatesCount() const { return static_cast<int>(states.size()); }

    /// Enters a state without leaving the current one and without its one-shot OnEnter.
    void Start(StateID id);

    // These answer the state of `id`, or null when there is none. The old state is left at once, and the new one is
    // entered after `delay` seconds.

    /// Empties the queue and switches.
    FSMState* SetState(StateID id, float delay = 0);
    /// The same as SetState, whatever `isForce` says.
    FSMState* SetStateForce(StateID id, bool /*isForce*/, float delay = 0) { return SetState(id, delay); }
    FSMState* SetStateForce(StateID id, float delay = 0) { return SetState(id, delay); }
    FSMState* SetPrevState() { return SetState(prevStateID); }
    /// Switches, and queues the current state to come back next.
    FSMState* PushState(StateID id, float delay = 0);
    /// Queues a state. The delay is kept on the state, so the last one given holds for all its places in the queue.
    FSMState* AddState(StateID id, float delay = 0) { return AddState(static_cast<int>(queue.size()), id, delay); }
    FSMState* AddState(int index, StateID id, float delay = 0);
    void ClearQueue() { queue.clear(); }
    /// Runs the current state's one-shot OnComplete if it has one; otherwise switches to the head of the queue.
    FSMState* NextState();
    /// Whether NextState would do anything.
    bool HasNextState() const { return (current && current->onComplete) || !queue.empty(); }

    /// Skips the frames in which the current state only waits (for its delayed entry, with no update at all, or with
    /// an update that is quiet for a while: AIController::StateQuietUntil) while the owner is quiet
    /// (AIController::QuietUntil), until a call above or a Recheck changes the machine; its owner is out of the
    /// frame's walk meanwhile.
    void Update();
    /// Something outside the machine that a resting state's quiet was worked out from has changed (its clip, or how
    /// fast the clip's length is counted): the owner is looked at again from its next step in the walk.
    void Recheck() { Wake(); }

    StateID PrevStateID() const { return prevStateID; }
    StateID CurrentStateID() const { return currentStateID; }
    FSMState* CurrentState() const { return current; }
    /// The current state, or null once the machine has dropped it; asked every frame, so it takes no search.
    const FSMState* CurrentRegisteredState() const { return current && current->isRegistered ? current : nullptr; }
    /// Whether the current state still waits for its delay to pass.
    bool IsEnterPending() const {
        return current && current->delayDuration > 0 &&
               !Util::IsPassTime(current->delayEnterTime, current->delayDuration);
    }

private:
    // Any callback may rebuild the machine that runs it, so a state that is dropped while callbacks run stays until
    // the outermost call into the machine returns. The calls hold states by plain pointers, where shared ones cost
    // two atomic counts at every hold.
    class Busy final {
    public:
        explicit Busy(FSMSystem& machine) : machine(machine) { ++machine.busy; }
        ~Busy() {
            if (--machine.busy == 0 && !machine.dropped.empty()) machine.FreeDropped();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        FSMSystem& machine;
    };

    FSMState* Switch(StateID id, float delay);
    void Leave();
    void Enter();
    void RunEnterCallbacks();
    void Drop(std::unique_ptr<FSMState> state);
    // All the dropped states but the current one, which is kept until the machine moves on.
    void FreeDropped();
    // After a frame in which the machine did nothing: the frames that would do nothing again are skipped.
    void Rest();
    // After a frame in which the current state's update ran and changed nothing of the machine.
    void RestAfterUpdate();
    void Wake() {
        restUntil = 0;
        if (isOutOfWalk) BackIntoWalk();
    }
    void OutOfWalk();
    void BackIntoWalk();

    // What every frame reads comes first and together.
    AIController& owner;
    // In scaled engine time: the frames before it would find the current state still waiting.
    double restUntil = 0;
    FSMState* current = nullptr;
    // How many calls into the machine are under way.
    int busy = 0;
    StateID prevStateID;
    StateID currentStateID;
    /// Counts changes of state, by which a change sees that one of its callbacks has overtaken it.
    unsigned changes = 0;
    bool isLeaving = false;
    bool isOutOfWalk = false;
    std::vector<std::unique_ptr<FSMState>> dropped;

    std::vector<std::unique_ptr<FSMState>> states;
    // The id of each state, in the same order.
    std::vector<StateID> ids;
    std::vector<StateID> queue;
};
