// A moment of the game clock as the save holds it. The play time and the time-zone offset use it for a span.
#pragma once

#include "engine/base/DateTime.h"

/// Converts to and from DateTime, whose arithmetic and comparisons therefore apply.
struct SerializeDateTime {
    std::int64_t Ticks = 0;

    constexpr SerializeDateTime() = default;
    constexpr explicit SerializeDateTime(std::int64_t ticks) : Ticks(ticks) {}
    constexpr SerializeDateTime(DateTime time) : Ticks(time.Ticks()) {}
    constexpr operator DateTime() const { return DateTime(Ticks); }

    constexpr TimeSpan AsSpan() const { return TimeSpan(Ticks); }
    constexpr double TotalDays() const { return AsSpan().TotalDays(); }
    constexpr double TotalHours() const { return AsSpan().TotalHours(); }
    constexpr double TotalSeconds() const { return AsSpan().TotalSeconds(); }
    /// The day number: two moments share a day when these are equal.
    constexpr int Days() const { return AsSpan().Days(); }
    DateTime AddSecond(double seconds) const { return DateTime(Ticks).AddSeconds(seconds); }

    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("Ticks", Ticks);
        // Negative counts are sound: they are the time zones west of Greenwich.
        if (archive.IsReading() && (Ticks > DateTime::kMaxTicks || Ticks < -DateTime::kMaxTicks)) {
            Ticks = 0;
            archive.Refuse("a time is out of range");
        }
    }
};

constexpr DateTime operator+(DateTime time, SerializeDateTime span) {
    return time + span.AsSpan();
}
