/*
 * Drives an AIController's state machine frame by frame and compares the order of its callbacks
 * with a text log. The fixture gives one Puppet three states that note +name on enter, name on
 * update and -name on leave. Tests switch states directly, with a delay or through the queue, step
 * the engine and take the log. The resting tests also set the Puppet's two quiet times, which
 * decide whether it is updated in a frame.
 */
#include <limits>

#include "core/CoreTest.h"
#include "core/fsm/AIController.h"
#include "engine/base/Time.h"

namespace {

using enum UnitStateID;

class Puppet final : public AIController {
public:
    void OnEnter() override {}

    // Does nothing until a test assigns it, so the logs hold only the states' own notes unless the
    // hooks are asked for.
    std::function<void(std::string_view)> onHook = [](std::string_view) {};
    // The owner's quiet time and the state's must both lie ahead for the machine to rest. Zero is
    // already past, so by default it is updated in every frame.
    double quietUntil = 0;
    double stateQuietUntil = 0;

private:
    void MakeFSM() override {}
    void OnAnyStateEnter() override { onHook("anyEnter"); }
    void OnAnimationEnter() override { onHook("animEnter"); }
    void OnAnyStateUpdate() override { onHook("anyUpdate"); }
    void OnAnyStateLeave() override { onHook("anyLeave"); }
    void OnAnimationLeave() override { onHook("animLeave"); }
    double QuietUntil() const override { return quietUntil; }
    double StateQuietUntil() const override { return stateQuietUntil; }
};

class StateMachine : public CoreTest {
protected:
    StateMachine() {
        // Tests that never call Start find the unit already in Idle, with no +idle in the log;
        // their first switch therefore begins with -idle.
        for (const auto& [id, name] : {std::pair{Idle, "idle"}, {Move, "move"}, {Attack, "attack"}}) {
            unit->FSM().AddFSMState(id,
                                    {Noting(std::string("+") + name), Noting(name), Noting(std::string("-") + name)});
        }
    }

    void NoteHooks() {
        unit->onHook = [this](std::string_view hook) { Note(hook); };
    }

    // Initialised before the constructor's body runs, which already adds states to it.
    Puppet* unit = AddToScene<Puppet>();
};

TEST_F(StateMachine, HooksRunAroundTheStatesOwnCallbacks) {
    NoteHooks();
    // Start does not run this callback. It stays until the next SetState, where it comes after the
    // old state's leave and before the enter hooks.
    unit->FSM().FindFSMState(Idle)->OnEnter(Noting("once"));
    unit->FSM().Start(Idle);
    EXPECT_EQ(TakeLog(), "anyEnter animEnter +idle");
    // Setting the current state again is a full switch: it is left and entered once more.
    unit->SetState(Idle);
    engine.Step();
    EXPECT_EQ(TakeLog(), "anyLeave animLeave -idle once anyEnter animEnter +idle anyUpdate idle");
}

TEST_F(StateMachine, ADelayedStateIsEnteredOnTheFirstFrameAfterItsDelay) {
    unit->SetState(Attack, 0.5f);
    // At 0.02 s a frame this is 25 frames. Idle is left at once and stays the current ID, but
    // neither state is updated during the wait; frame 26 enters Attack and updates it too.
    engine.RunFor(0.5f);
    EXPECT_EQ(TakeLog(), "-idle");
    EXPECT_EQ(unit->CurrentStateID(), Idle);
    engine.Step();
    EXPECT_EQ(TakeLog(), "+attack attack");
    EXPECT_EQ(unit->CurrentStateID(), Attack);
    engine.RunFor(1);
    EXPECT_FLOAT_EQ(unit->GetCurrentStateDuration(), 1);
}

// A machine at rest is not looked at, and still enters a delayed state on the frame an awake one does.
TEST_F(StateMachine, AMachineAtRestWakesForItsDelayedEntryAndForAnyChange) {
    auto* resting = AddToScene<Puppet>();
    resting->quietUntil = std::numeric_limits<double>::infinity();
    resting->FSM().AddFSMState(Stand, {.enter = Noting("+stand")});
    resting->FSM().AddFSMState(Attack, {.enter = Noting("+attack"), .update = Noting("attack")});
    resting->FSM().Start(Stand);
    // Set after Start, so the log shows +stand without the enter hooks.
    resting->onHook = [this](std::string_view hook) { Note(hook); };
    engine.Step(3);
    // Three frames give the unit three updates and the resting machine one: it is looked at once,
    // then rests.
    EXPECT_EQ(TakeLog(), "+stand idle anyUpdate idle idle");
    // With nothing to wait for but a change, it is out of the frame's walk.
    EXPECT_TRUE(resting->IsResting(FramePhase::Update));

    // The same delay on both machines lets the log show that resting does not shift the entry: 1 +
    // 24 frames pass without it, and the next one enters both.
    unit->SetState(Attack, 0.5f);
    resting->SetState(Attack, 0.5f);
    EXPECT_FALSE(resting->IsResting(FramePhase::Update));
    engine.Step();
    // Waiting for its delayed entry, it is out of the walk until the frame before the entry is due.
    EXPECT_TRUE(resting->IsResting(FramePhase::Update));
    engine.Step(24);
    // Awake after the switch, and once more just before the entry is due.
    EXPECT_EQ(TakeLog(), "-idle anyLeave animLeave anyUpdate anyUpdate");
    engine.Step();
    EXPECT_EQ(TakeLog(), "+attack attack anyUpdate anyEnter animEnter +attack attack");

    resting->SetState(Stand);
    engine.Step(2);
    EXPECT_EQ(TakeLog(), "anyLeave animLeave anyEnter animEnter +stand attack anyUpdate attack");
    resting->SetState(Attack);
    engine.Step();
    EXPECT_EQ(TakeLog(), "anyLeave animLeave anyEnter animEnter +attack attack anyUpdate attack");
}

// A state whose update only waits for a known moment (a clip's end) is not looked at before the frame that reaches it,
// and is looked at again from the next frame on when what the moment came from changes.
TEST_F(StateMachine, AStateThatWaitsForAMomentRestsUntilItsFrameOrARecheck) {
    int updates = 0;
    auto* waiting = AddToScene<Puppet>();
    waiting->quietUntil = std::numeric_limits<double>::infinity();
    waiting->FSM().AddFSMState(Attack, {.update = [&updates] { ++updates; }});
    waiting->FSM().Start(Attack);
    // The first frame after Start still updates once; the rest begins after that look.
    waiting->stateQuietUntil = Time::Now() + 0.5;
    engine.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(waiting->IsResting(FramePhase::Update));
    engine.RunFor(0.3f);
    EXPECT_EQ(updates, 1);

    waiting->stateQuietUntil = 0;
    // Changing the quiet time alone would leave the machine asleep; Recheck puts it back into the
    // walk, and the two frames raise the count from 1 to 3.
    waiting->FSM().Recheck();
    EXPECT_FALSE(waiting->IsResting(FramePhase::Update));
    engine.Step(2);
    EXPECT_EQ(updates, 3);

    const double wakeAt = Time::Now() + 0.5;
    waiting->stateQuietUntil = wakeAt;
    engine.Step();
    // The first frame made the count 4. Each pass checks that the moment is still ahead while no
    // further update has come, so the fifth must fall on the very frame that reaches it.
    while (updates == 4) {
        EXPECT_LT(Time::Now(), wakeAt);
        engine.Step();
    }
    EXPECT_EQ(updates, 5);
    EXPECT_GE(Time::Now(), wakeAt);
    // Quiet for a moment, but not the owner: it drains in every frame.
    waiting->quietUntil = 0;
    waiting->stateQuietUntil = Time::Now() + 1;
    engine.Step(3);
    EXPECT_EQ(updates, 8);
}

TEST_F(StateMachine, AStateRemovedWhileItsEntryWaitsIsNeverEntered) {
    unit->SetState(Attack, 0.5f)->OnEnter(Noting("once"));
    // The delayed entry is still pending here. When it falls due the current ID becomes Attack,
    // but neither the state's enter nor the one-shot callback runs.
    unit->FSM().RemoveFSMState(Attack);
    engine.RunFor(1);
    const std::string seen = TakeLog();
    EXPECT_EQ(seen.find("+attack"), std::string::npos);
    EXPECT_EQ(seen.find("once"), std::string::npos);
    EXPECT_EQ(unit->FSM().CurrentStateID(), Attack);
}

TEST_F(StateMachine, TheQueueAdvancesAfterTheOneShotCompletion) {
    unit->SetState(Move)->OnComplete(Noting("arrived"));
    unit->AddState(Idle, 0.1f);
    // The completion callback uses up this call: it notes arrived and returns null, with Move
    // still current and Idle still queued.
    EXPECT_EQ(unit->NextState(), nullptr);
    // Attack is entered at once and Move goes to the front of the queue, so the next two calls
    // lead back through Move and then to Idle.
    unit->PushState(Attack);
    unit->NextState();
    unit->NextState();
    EXPECT_EQ(TakeLog(), "-idle +move arrived -move +attack -attack +move -move");
    // Idle was queued with a delay of 0.1 s, which is five frames, so the sixth enters it.
    engine.Step(6);
    EXPECT_EQ(TakeLog(), "+idle idle");
}

TEST_F(StateMachine, AnUnknownStateOnlyEmptiesTheQueue) {
    unit->AddState(Move);
    // The failed switch empties the queue, losing Move, but does not leave Idle, so the log stays
    // empty.
    EXPECT_EQ(unit->SetState(Dead), nullptr);
    EXPECT_EQ(unit->AddState(Dead), nullptr);
    EXPECT_EQ(unit->NextState(), nullptr);
    EXPECT_FALSE(unit->FSM().AddFSMState(Idle));
    EXPECT_EQ(log, "");
}

TEST_F(StateMachine, AnEnterCallbackMayAdvanceOrEmptyTheQueue) {
    unit->FSM().AddFSMState(Hit, {.enter = [this] { unit->NextState(); }});
    unit->FSM().AddFSMState(Die, {.enter = [this] { unit->SetState(Attack); }});
    // Hit's enter advances to Die, whose enter calls SetState and so drops the queued Move; only
    // Attack is left standing.
    for (const UnitStateID id : {Hit, Die, Move}) unit->AddState(id);
    unit->NextState();
    EXPECT_EQ(unit->NextState(), nullptr);
    EXPECT_EQ(log, "-idle +attack");
}

TEST_F(StateMachine, ASwitchFromInsideASwitchWins) {
    unit->FSM().AddFSMState(Hit, {.leave = [this] { unit->SetState(Attack); }});
    unit->SetState(Hit);
    // Leaving Hit switches to Attack from inside this call. The inner switch wins, so Move is
    // never entered.
    unit->SetState(Move);
    EXPECT_EQ(TakeLog(), "-idle +attack");

    // The one-shot callback runs before Move's own enter and switches away, so the log has -move
    // without +move.
    unit->AddState(Move)->OnEnter([](AIController& self) { self.SetState(Idle); });
    unit->NextState();
    EXPECT_EQ(TakeLog(), "-attack -move +idle");
}

TEST_F(StateMachine, AStateMayClearTheMachineThatRunsIt) {
    // The callback reads its captured text after clearing the states, so it must outlive its own
    // state's removal. Forty characters exceed the usual inline string buffer, which puts the text
    // on the heap.
    const auto clear = [this, mark = std::string(40, 'x')] {
        unit->FSM().ClearFSMState();
        Note(mark);
    };
    unit->FSM().AddFSMState(Die, {.update = clear});
    unit->SetState(Die);
    engine.Step(2);
    EXPECT_EQ(log, "-idle " + std::string(40, 'x'));
}

}  // namespace
