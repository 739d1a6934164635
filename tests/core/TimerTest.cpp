/*
 * Checks keyed timers on a simulated device. A runtime timer counts engine frames, while a
 * realtime one compares clock times and so includes time away. Handlers are chained onto an armed
 * timer and OnBuild starts it, ticking a runtime timer at once with zero elapsed. Arming a key
 * that is in use closes its old run first, and several tests do that, or stop the key, from inside
 * the timer's own callbacks.
 */
#include "core/CoreTest.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "engine/base/Time.h"

namespace {

// A clock timer is looked at once in this many frames, so stepping by it gives exactly one look.
constexpr int kClockStep = TimerManager::kDefaultReflashFrame + 1;

class Timers : public CoreTest {
protected:
    // Shorter than a frame of 0.02 s, so the first frame after OnBuild completes it.
    Timer* ArmShort() { return timers->SetTimerRuntime("key", 0, 0.01); }

    TimerManager* timers = AddToScene<TimerManager>();
};

TEST_F(Timers, ARuntimeTimerTicksAtOnceAndCompletesOnlyPastItsDuration) {
    timers->SetTimerRuntime("key", 0, 2.0 * Time::kStep)
        ->AddEvent([this](double elapsed) { Note(ToText(elapsed, "0.##")); })
        ->AddComplete(Noting("complete"))
        ->AddClose(Noting("close"))
        ->OnBuild();
    // Time away does not count for a runtime timer: the ticks go on in steps of 0.02. At 0.04 the
    // duration is reached but not passed, so completion waits for 0.06.
    device.Advance(100);
    engine.Step(2);
    EXPECT_EQ(TakeLog(), "0 0.02 0.04");
    engine.Step(5);
    EXPECT_EQ(TakeLog(), "0.06 complete close");
    EXPECT_FALSE(timers->IsTimer("key"));
}

TEST_F(Timers, AClockTimerCountsTimeAwayAndLooksEveryEleventhFrame) {
    timers->SetTimerRealtime("key", UtilTime::Now(), 60)->AddComplete(Noting("complete"))->OnBuild();
    // 59.78 s away plus eleven frames of 0.02 s make 60, so the minute is full just at the first
    // look.
    device.Advance(59.78);
    engine.Step(kClockStep - 1);
    EXPECT_EQ(log, "");
    engine.Step();
    EXPECT_EQ(log, "complete");
}

TEST_F(Timers, ALoopCompletesOnceMoreThanItsCountAndClosesOnce) {
    // A count of 2 means two repeats after the first run, so three completions; close comes after
    // the first and is not repeated.
    ArmShort()->SetLoop(eTimerLoopType::Loop, 2)->AddComplete(Noting("complete"))->AddClose(Noting("close"))->OnBuild();
    engine.Step(10);
    EXPECT_EQ(log, "complete close complete complete");
    EXPECT_FALSE(timers->IsTimer("key"));
}

TEST_F(Timers, RearmingClosesTheOldRunAndKeepsTheLoopOnlyForTheSameKind) {
    ArmShort()->SetLoop(eTimerLoopType::Loop)->AddComplete(Noting("old"))->AddClose(Noting("close"))->OnBuild();
    // This run sets no loop of its own but inherits the endless one, so both frames complete it.
    // The clock timer armed later is of another kind and completes once in three looks.
    ArmShort()->AddComplete(Noting("new"))->OnBuild();
    engine.Step(2);
    EXPECT_EQ(TakeLog(), "close new new");

    timers->SetTimerRealtime("key", UtilTime::Now(), 0)->AddComplete(Noting("clock"))->OnBuild();
    engine.Step(3 * kClockStep);
    EXPECT_EQ(TakeLog(), "clock");
}

TEST_F(Timers, AMethodIsAddedOnceAndCanBeRemoved) {
    struct Counter {
        void Count(double) { ++ticks; }
        int ticks = 0;
    } counter;
    const Callback<double> count{&counter, &Counter::Count};
    // OnBuild ticks at once, and the count of 1 shows that the second add was ignored; after the
    // removal the next frame adds nothing.
    timers->SetTimerRuntime("key", 0, 9)->AddEvent(count)->AddEvent(count)->OnBuild();
    timers->GetTimer("key")->RemoveEvent(count);
    engine.Step();
    EXPECT_EQ(counter.ticks, 1);
}

TEST_F(Timers, ATimerArmedFromAnyCallbackOfItsOwnKeyRuns) {
    const std::function<Timer*()> successors[] = {
        [this] { return ArmShort(); }, [this] { return timers->SetTimerRealtime("key", UtilTime::Now(), 0.1); }};
    for (const auto& arm : successors) {
        const auto takeOver = [&] { arm()->AddComplete(Noting("successor"))->OnBuild(); };
        // The first handler replaces the timer under the same key, yet the second handler of the
        // finished run is still called.
        ArmShort()->AddComplete(takeOver)->AddComplete(Noting("sibling"))->OnBuild();
        engine.RunFor(1);
        ArmShort()->AddClose(takeOver)->OnBuild();
        engine.RunFor(1);
        // The tick at zero comes from inside OnBuild, so the takeover waits for the first frame's
        // tick.
        ArmShort()->AddEvent([&](double elapsed) { elapsed > 0 ? takeOver() : void(); })->OnBuild();
        engine.RunFor(1);
        EXPECT_EQ(TakeLog(), "sibling successor successor successor");
    }
}

TEST_F(Timers, ATimerMayStopItselfFromAnyCallback) {
    const auto stop = [this](auto...) { timers->StopTimer("key"); };
    // The tick inside OnBuild already stops the timer, so it closes without ever completing.
    ArmShort()->AddEvent(stop)->AddComplete(Noting("never"))->AddClose(Noting("first"))->OnBuild();
    engine.Step(3);
    // Stopping on completion ends the loop, and stopping again while closing does not close a
    // second time.
    ArmShort()->SetLoop(eTimerLoopType::Loop)->AddComplete(stop)->AddClose(Noting("second"))->AddClose(stop)->OnBuild();
    engine.Step(3);
    ArmShort()->AddClose(stop)->OnBuild();
    // Arming closes the previous run, whose close handler stops this very key; the new timer must
    // survive that.
    ArmShort()->AddComplete(Noting("third"))->OnBuild();
    engine.Step(3);
    EXPECT_EQ(log, "first second third");
    EXPECT_FALSE(timers->IsTimer("key"));
}

TEST_F(Timers, ManaRecoversEveryMinuteOfPlay) {
    CoreLinks::Current().recoverMana = Noting("mana");
    CoreLinks::Current().receivers.statesOf = [this](eGameState, EventMessage& message) {
        if (message.Id() == eMessage::OnEnterWorldSkill) Note("told");
    };
    timers->OnStart();
    // The extra second takes the run past 120 s, so two full minutes complete; each recovers mana
    // first and then sends the message.
    engine.RunFor(121);
    EXPECT_EQ(log, "mana told mana told");
}

TEST_F(Timers, TheDailyCheckComesAtEveryMidnight) {
    CoreLinks::Current().checkRemainDay = [this] {
        Note(Format("{0}:{1}", UtilTime::Now().Day(), UtilTime::Now().Hour()));
    };
    timers->OnStart();
    for (int hour = 0; hour < 72; ++hour) {
        device.Advance(3600);
        // Advancing the device alone runs no frame; these frames give the clock timer its look in
        // each hour. 72 hours cross three midnights.
        engine.Step(kClockStep);
    }
    EXPECT_EQ(log, "6:0 7:0 8:0");
}

TEST_F(Timers, TheDailySpanCountsTheWholeSecondsOfTheDayGoneBy) {
    // Half a second past nine in the morning is dropped, so the span is 86400 - 32400 = 54000 s,
    // not 53999.5.
    UnbiasedTime::Instance()->SetServerTime(device.UnixMilliseconds() + 500);
    timers->OnStart();
    EXPECT_EQ(timers->GetTimer("RemainDay")->duration, 15 * 3600);
}

TEST_F(Timers, SpanTextsShowTheSelectedParts) {
    using enum eTimeFlag;
    const TimeSpan span = TimeSpan::FromMinutes(26 * 60 + 3);
    EXPECT_EQ(TimerManager::GetTimeName(span, Day | Hour | Minute | Second), "1 d 2 h 3 m 0 s");
    // The last argument limits the parts shown, counted from the largest.
    EXPECT_EQ(TimerManager::GetTimeName(span, Day | Hour | Minute | Second, 2), "1 d 2 h");
    EXPECT_EQ(TimerManager::GetTimeName(span, TotalMinute), "1563 m");
    EXPECT_EQ(TimerManager::GetTimeName(TimeSpan(), Minute), "");
    // These flags select no part by themselves; they take up bits 20 to 22, as the next check
    // shows.
    EXPECT_EQ(TimerManager::GetTimeName(span, JustSecond | JustMinute | JustHour), "");
    EXPECT_EQ(static_cast<int>(JustSecond | JustMinute | JustHour), 7 << 20);
}

}  // namespace
