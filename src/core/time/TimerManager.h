// The game's countdowns, at most one for each key. Nothing of a timer is saved: what must outlast a restart stores
// its start time and arms a clock timer from it. A timer's key is also the tag of its routine.
#pragma once

#include "core/MonoSingleton.h"
#include "core/time/Timer.h"
#include "engine/base/StringMap.h"

/// The parts of a span's text; combine them with `|`.
enum class eTimeFlag {
    Second = 1 << 0,
    Minute = 1 << 1,
    Hour = 1 << 2,
    Day = 1 << 3,
    TotalSecond = 1 << 10,
    TotalMinute = 1 << 11,
    TotalHour = 1 << 12,
    TotalDay = 1 << 13,
    // Callers mark a text with these; GetTimeName shows nothing for them.
    JustSecond = 1 << 20,
    JustMinute = 1 << 21,
    JustHour = 1 << 22,
};

constexpr eTimeFlag operator|(eTimeFlag left, eTimeFlag right) {
    return static_cast<eTimeFlag>(static_cast<int>(left) | static_cast<int>(right));
}

class TimerManager final : public MonoSingletonDontDestory<TimerManager> {
public:
    static constexpr int kDefaultReflashFrame = 10;

    /// Starts the two global timers: "MP" every minute of play, and "RemainDay" at every midnight.
    void OnStart();
    /// Back from an absence, the countdowns that read the game clock take their next step at the first frame.
    void OnApplicationPause(bool paused) override;

    // Arming a key that is in use runs its timer's close callbacks and drops the others; a timer of the same kind
    // keeps its loop settings. Nothing runs until OnBuild.

    TimerRuntime* SetTimerRuntime(std::string_view key, double elapsed, double duration);
    Timer* SetTimerRealtime(std::string_view key, DateTime start, double duration,
                            int reflashFrame = kDefaultReflashFrame);
    Timer* SetTimerRealtime(std::string_view key, DateTime start, TimeSpan duration,
                            int reflashFrame = kDefaultReflashFrame) {
        return SetTimerRealtime(key, start, duration.TotalSeconds(), reflashFrame);
    }

    bool IsTimer(std::string_view key) const { return GetTimer(key) != nullptr; }
    /// How many keys are in use; a check that nothing was left armed.
    int Count() const { return static_cast<int>(TimerDict.size()); }
    Timer* GetTimer(std::string_view key) const;
    /// Runs the timer's close callbacks. Harmless for a key that is not in use.
    void StopTimer(std::string_view key);

    /// "1 d 2 h": the parts in `timeMask` that are above zero (seconds also at zero), largest first. A `displayUnit`
    /// above zero limits how many are shown.
    static std::string GetTimeName(TimeSpan span, eTimeFlag timeMask, int displayUnit = 0);
    static std::string GetTimeName(DateTime time, eTimeFlag timeMask, int displayUnit = 0) {
        return GetTimeName(TimeSpan(time.Ticks()), timeMask, displayUnit);
    }

private:
    template <class Kind>
    Kind* Arm(std::string key, double duration, int reflashFrame);

    StringMap<std::shared_ptr<Timer>> TimerDict;
};
