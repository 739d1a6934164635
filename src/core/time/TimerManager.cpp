/*
 * Holds the timers by key and starts two of its own, one for mana and one that runs from midnight
 * to midnight. Setting a timer goes through Arm, which closes whatever ran under the key; the new
 * run begins only when the caller ends the chain with OnBuild. StopTimer takes the timer out of
 * the map before its close callbacks run, so they may set the same key again.
 */
#include "core/time/TimerManager.h"

#include "core/CoreLinks.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/time/TimeWords.h"
#include "core/time/UtilTime.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(TimerManager);

namespace {

constexpr double kManaIntervalSeconds = 60;

/// A day less the whole seconds of the day gone by, so that the daily check comes just after midnight, never before.
TimeSpan UntilMidnight(DateTime now) {
    const std::int64_t gone = now.TimeOfDay().Ticks();
    // At 23:59:58.7 the 86398.7 seconds gone count as 86398, which leaves 2 seconds and ends at
    // 00:00:00.7.
    return TimeSpan(TimeSpan::kTicksPerDay - (gone - gone % TimeSpan::kTicksPerSecond));
}

void RecoverMana() {
    if (const auto& recoverMana = CoreLinks::Current().recoverMana) recoverMana();
    EventManager::Instance()->OnEventBattle(eMessage::OnEnterWorldSkill);
}

}  // namespace

void TimerManager::OnStart() {
    SetTimerRuntime("MP", 0, kManaIntervalSeconds)->SetLoop(eTimerLoopType::Loop)->AddComplete(RecoverMana)->OnBuild();

    // Read once, so that the start and the duration belong to the same instant.
    const DateTime now = UtilTime::Now();
    Timer* day = SetTimerRealtime("RemainDay", now, UntilMidnight(now));
    const auto onMidnight = [day] {
        // The first duration covered only the rest of the starting day: begun at 18:00 it is 6
        // hours, and from then on about 24. Completion comes before the timer rewinds, so the new
        // length is in place when the next cycle starts.
        day->duration = UntilMidnight(UtilTime::Now()).TotalSeconds();
        if (const auto& checkRemainDay = CoreLinks::Current().checkRemainDay) checkRemainDay();
    };
    day->SetLoop(eTimerLoopType::Loop)->AddComplete(onMidnight)->OnBuild();
}

// Those that count frame time stood still while the game was away, and have nothing to catch up.
void TimerManager::OnApplicationPause(bool paused) {
    if (paused) return;
    for (const auto& [key, timer] : TimerDict) {
        // Hasten only schedules a step for a later frame, so no timer callback can change
        // TimerDict during this loop.
        if (dynamic_cast<TimerRealtime*>(timer.get())) timer->Hasten();
    }
}

// Returns the key's timer stopped and without callbacks, for the caller to give it a start. The
// key is taken as a copy, since the caller's view may point into the old timer, which a close
// callback can free.
template <class Kind>
Kind* TimerManager::Arm(std::string key, double duration, int reflashFrame) {
    // Disarm hands over the close callbacks and the second pair of brackets calls them. They run
    // from that temporary, so they may even remove `old`.
    if (Timer* old = GetTimer(key)) old->Disarm()();

    // The close callbacks may have stopped this key or armed it themselves; this later call wins.
    std::shared_ptr<Timer>& entry = TimerDict[key];
    // These close callbacks are dropped uncalled, since they could arm the key yet again.
    if (entry) std::ignore = entry->Disarm();
    // The cast gives null for a fresh entry as well as for a timer of the other kind, and both get
    // a new object. A timer of the right kind is reused, so pointers to it stay good.
    if (!dynamic_cast<Kind*>(entry.get())) entry = std::make_shared<Kind>(*this, key);
    entry->duration = duration;
    // A negative pace becomes 0, so the routine waits at least one frame between steps.
    entry->reflashFrame = std::max(reflashFrame, 0);
    return static_cast<Kind*>(entry.get());
}

TimerRuntime* TimerManager::SetTimerRuntime(std::string_view key, double elapsed, double duration) {
    auto* timer = Arm<TimerRuntime>(std::string(key), duration, 0);
    timer->curTime = elapsed;
    return timer;
}

Timer* TimerManager::SetTimerRealtime(std::string_view key, DateTime start, double duration, int reflashFrame) {
    auto* timer = Arm<TimerRealtime>(std::string(key), duration, reflashFrame);
    timer->curTime = start;
    return timer;
}

Timer* TimerManager::GetTimer(std::string_view key) const {
    const auto found = TimerDict.find(key);
    return found == TimerDict.end() ? nullptr : found->second.get();
}

void TimerManager::StopTimer(std::string_view key) {
    const auto found = TimerDict.find(key);
    if (found == TimerDict.end()) return;
    // Keeps the timer alive past the erase, until its close callbacks have run.
    const std::shared_ptr<Timer> timer = std::move(found->second);
    TimerDict.erase(found);
    timer->Disarm()();
}

// Writes the chosen units from the largest down and stops after `displayUnit` of them: 1 day, 2
// hours and 3 minutes with a limit of 2 shows the day and the hours. A limit of 0 or less is never
// met, so everything chosen is shown.
std::string TimerManager::GetTimeName(TimeSpan span, eTimeFlag timeMask, int displayUnit) {
    struct Piece {
        eTimeFlag flag;
        std::int64_t count;
        TimeUnit unit;
    };
    // The plain flags take what is left over from the larger unit, the Total ones the whole span:
    // 25 hours are Day 1 and Hour 1, or TotalHour 25.
    const Piece pieces[] = {
        {eTimeFlag::Day, span.Days(), TimeUnit::Day},
        {eTimeFlag::TotalDay, span.Days(), TimeUnit::Day},
        {eTimeFlag::Hour, span.Hours(), TimeUnit::Hour},
        {eTimeFlag::TotalHour, span.Ticks() / TimeSpan::kTicksPerHour, TimeUnit::Hour},
        {eTimeFlag::Minute, span.Minutes(), TimeUnit::Minute},
        {eTimeFlag::TotalMinute, span.Ticks() / TimeSpan::kTicksPerMinute, TimeUnit::Minute},
        {eTimeFlag::Second, span.Seconds(), TimeUnit::Second},
        {eTimeFlag::TotalSecond, span.Ticks() / TimeSpan::kTicksPerSecond, TimeUnit::Second},
    };

    std::string text;
    int shown = 0;
    for (const auto& [flag, count, unit] : pieces) {
        // Larger units are left out at zero, but seconds are written even then, so a span that has
        // run out still reads as 0 seconds when they are asked for.
        const int least = unit == TimeUnit::Second ? 0 : 1;
        if (!Util::HasBit(timeMask, flag) || count < least) continue;
        text += Format("{0}{1} {2}", shown > 0 ? " " : "", count, TimeWord(unit));
        if (++shown == displayUnit) break;
    }
    return text;
}
