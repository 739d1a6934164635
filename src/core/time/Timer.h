// A keyed countdown of the TimerManager. It is set up in one chain, which OnBuild ends:
//
//     timers->SetTimerRuntime("Turbo", 0, seconds)->AddEvent({this, &Line::OnTick})->AddComplete(...)->OnBuild();
//
// Any callback may stop, re-arm or replace its own timer. A timer is freed when it ends: keep its key, or a Ref.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

class TimerManager;

enum class eTimerLoopType { None = 0, Loop = 1 };

class Timer : public Object, public std::enable_shared_from_this<Timer> {
public:
    static constexpr int kEndless = -1;

    Timer(TimerManager& manager, std::string_view key) : Key(key), manager(manager) {}

    /// `count` further cycles follow the first. Time beyond the duration is not carried over.
    Timer* SetLoop(eTimerLoopType type, int count = kEndless);

    // A callback made from an object and a method, `{this, &Class::Method}`, is added only once and can be removed.

    /// Called with the elapsed seconds: by OnBuild, and then at every step.
    Timer* AddEvent(Callback<double> onTick);
    Timer* RemoveEvent(const Callback<double>& onTick);
    /// Called at the end of every cycle.
    Timer* AddComplete(Callback<> callback);
    Timer* RemoveComplete(const Callback<>& callback);
    Timer* SetComplete(Callback<> callback);
    /// Called once: at the first completion, or before it when the timer is stopped or re-armed.
    Timer* AddClose(Callback<> callback);
    Timer* SetClose(Callback<> callback);

    void OnBuild();
    /// Takes its next step at the coming frame, whatever its pace: after an absence, which moves the game clock on at
    /// once, a countdown shows the time left and what fell due meanwhile at the first frame back.
    void Hasten();

    /// Seconds since this cycle began.
    virtual double Elapsed() const = 0;

    const std::string Key;
    /// In seconds. It may be changed while the timer runs.
    double duration = 0;

private:
    friend class TimerManager;

    virtual void Advance() {}
    virtual bool IsDue(double elapsed) const = 0;
    virtual void Rewind() = 0;

    /// Steps the timer after `firstFrames`, and then at its pace.
    static Routine Run(std::shared_ptr<Timer> timer, int firstFrames);
    void Process();
    /// Stops the timer and drops its callbacks, all but the close callbacks, which it hands over.
    [[nodiscard]] Signal<> Disarm();

    TimerManager& manager;
    eTimerLoopType loopType = eTimerLoopType::None;
    int loopCount = kEndless;
    /// The frames skipped between two steps.
    int reflashFrame = 0;
    /// Counts starts and stops, by which a step sees that one of its callbacks has taken over.
    unsigned arming = 0;
    Signal<double> onEvent;
    Signal<> onComplete;
    Signal<> onClose;
};

/// Counts scaled frame time, and so stands still while the game is paused. Due once past its duration.
class TimerRuntime final : public Timer {
public:
    using Timer::Timer;
    double Elapsed() const override { return curTime; }

    double curTime = 0;

private:
    void Advance() override;
    bool IsDue(double elapsed) const override { return elapsed > duration; }
    void Rewind() override { curTime = 0; }
};

/// Reads the game clock, and so runs on through pauses. Due on reaching its duration.
class TimerRealtime final : public Timer {
public:
    using Timer::Timer;
    double Elapsed() const override;

    /// When this cycle began.
    DateTime curTime;

private:
    bool IsDue(double elapsed) const override { return elapsed >= duration; }
    void Rewind() override;
};
