/*
 * Runs each timer as a routine under its key: a step advances the time, reports the elapsed
 * seconds and, when due, completes the cycle, then rewinds or has the manager stop the timer.
 * OnBuild and Disarm raise `arming`, by which a step under way learns that a callback has taken
 * the timer over. Callbacks must be added before OnBuild to receive its immediate first report.
 */
#include "core/time/Timer.h"

#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "engine/base/Time.h"
#include "engine/routines/Routines.h"

namespace {

template <class... Args>
void AddOnce(Signal<Args...>& signal, Callback<Args...> callback) {
    if (!signal.Contains(callback)) signal.Add(std::move(callback));
}

}  // namespace

Timer* Timer::SetLoop(eTimerLoopType type, int count) {
    loopType = type;
    loopCount = count;
    return this;
}

Timer* Timer::AddEvent(Callback<double> onTick) {
    AddOnce(onEvent, std::move(onTick));
    return this;
}

Timer* Timer::RemoveEvent(const Callback<double>& onTick) {
    onEvent.Remove(onTick);
    return this;
}

Timer* Timer::AddComplete(Callback<> callback) {
    AddOnce(onComplete, std::move(callback));
    return this;
}

Timer* Timer::RemoveComplete(const Callback<>& callback) {
    onComplete.Remove(callback);
    return this;
}

Timer* Timer::SetComplete(Callback<> callback) {
    onComplete.Clear();
    return AddComplete(std::move(callback));
}

Timer* Timer::AddClose(Callback<> callback) {
    AddOnce(onClose, std::move(callback));
    return this;
}

Timer* Timer::SetClose(Callback<> callback) {
    onClose.Clear();
    return AddClose(std::move(callback));
}

void Timer::OnBuild() {
    ++arming;
    // Ends a run already going under this key, so that building twice does not step the timer
    // twice.
    Routines::Kill(Key);
    // A reflashFrame of 0 steps at every frame, and one of 2 at every third.
    Routines::Run(Run(shared_from_this(), reflashFrame + 1), {.owner = &manager, .tag = Key});
    onEvent(Elapsed());
}

// Replaces only the waiting routine. `arming` stays as it is, since this is still the same run,
// and nothing is reported until the step itself.
void Timer::Hasten() {
    Routines::Kill(Key);
    Routines::Run(Run(shared_from_this(), 1), {.owner = &manager, .tag = Key});
}

// Holding the timer keeps it alive through a callback that stops it.
Routine Timer::Run(std::shared_ptr<Timer> timer, int firstFrames) {
    co_await Frames(firstFrames);
    while (true) {
        timer->Process();
        co_await Frames(timer->reflashFrame + 1);
    }
}

void Timer::Process() {
    const auto isTakenOver = [this, armed = arming] { return arming != armed; };
    Advance();
    const double elapsed = Elapsed();
    onEvent(elapsed);
    if (isTakenOver() || !IsDue(elapsed)) return;
    onComplete();
    if (isTakenOver()) return;
    // The list is emptied before it is called, so later cycles do not repeat it, and a close
    // callback added meanwhile is kept.
    std::exchange(onClose, {})();
    if (isTakenOver()) return;

    if (loopType == eTimerLoopType::Loop && loopCount != 0) {
        // A negative count is never lowered, so kEndless goes on. A count of 2 completes three
        // times: the first cycle and two more.
        if (loopCount > 0) --loopCount;
        Rewind();
    } else {
        manager.StopTimer(Key);
    }
}

// The close callbacks are returned and not run here, because they may call back into the manager:
// StopTimer first clears its map entry, and Arm may drop them.
Signal<> Timer::Disarm() {
    ++arming;
    Routines::Kill(Key);
    onEvent.Clear();
    onComplete.Clear();
    return std::exchange(onClose, {});
}

void TimerRuntime::Advance() {
    curTime += Time::DeltaTime();
}

double TimerRealtime::Elapsed() const {
    return (UtilTime::Now() - curTime).TotalSeconds();
}

void TimerRealtime::Rewind() {
    curTime = UtilTime::Now();
}
