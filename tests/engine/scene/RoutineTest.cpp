/*
 * Runs coroutines on the engine's frames and compares the log they write, in which each entry
 * carries its frame number. The waits, kills by tag or owner, and the end of an owner are thus
 * checked to the exact frame.
 */
#include "engine/EngineTest.h"
#include "engine/base/Time.h"
#include "engine/routines/Routines.h"

using testing::ElementsAre;

namespace {
class RoutineTest : public EngineTest {
protected:
    void Note(std::string_view what) { log.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

    Routine Inner() {
        co_await Frames(2);
        Note("inner");
    }

    // The delay ends at frame 5. From there to "inner@8" are three frames, one more than Inner's
    // own wait takes.
    Routine Outer() {
        Note("first");
        co_await Seconds(0.1f);
        Note("seconds");
        co_await Seconds(0);
        co_await Inner();
        co_await Until([] { return Time::FrameCount() >= 20; });
        Note("until");
    }

    Routine Tick(std::string name) {
        for (;;) {
            co_await NextFrame();
            Note(name);
        }
    }

    // After the kill this routine runs on to its next co_await, so it can still start its
    // successor, but it isn't resumed from there and "old" is never noted.
    Routine ReplaceSelf() {
        co_await NextFrame();
        Routines::Kill("tag");
        Routines::Run(Tick("new"), "tag");
        co_await NextFrame();
        Note("old");
    }
};
}  // namespace

TEST_F(RoutineTest, WaitsEndOnTheExactFrame) {
    const RoutineHandle handle = Routines::Run(Outer());
    engine.Step(19);
    EXPECT_TRUE(handle.IsRunning());
    engine.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(log, ElementsAre("first@0", "seconds@5", "inner@8", "until@20"));
}

TEST_F(RoutineTest, ARoutineMayKillItsOwnTagAndStartAnotherUnderIt) {
    Routines::Run(ReplaceSelf(), "tag");
    engine.Step(3);
    EXPECT_THAT(log, ElementsAre("new@2", "new@3"));
}

TEST_F(RoutineTest, RoutinesOutliveDeactivationButNotTheirOwner) {
    Node* first = NewNode();
    Node* second = NewNode();
    Routines::Run(Tick("first"), {.owner = first, .tag = "tag"});
    Routines::Run(Tick("second"), {.owner = second, .tag = "tag"});
    // Both share the tag, so the owner must narrow the kill to the second.
    Routines::Kill(second, "tag");
    // The node goes only at the end of the frame, which lets "first" tick once more.
    first->Destroy();
    engine.Step(3);
    EXPECT_THAT(log, ElementsAre("first@1"));
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, AKillByOwnerFindsItsRoutinesAfterOthersEndedBeforeThem) {
    Node* shot = NewNode();
    Node* blow = NewNode();
    Routines::Run(Outer());
    Routines::Run(Tick("blow"), {.owner = blow});
    Routines::Run(Tick("shot"), {.owner = shot});
    Routines::Run(Tick("blow again"), {.owner = blow});
    engine.Step(25);  // The first one is over and gone.
    // Drops the 25 frames before, leaving only what ticks after the kill.
    log.clear();
    Routines::Kill(blow);
    engine.Step();
    EXPECT_THAT(log, ElementsAre("shot@26"));
    Routines::Kill(shot);
    EXPECT_EQ(Routines::Count(), 0);
}
