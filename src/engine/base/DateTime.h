// Moments and spans in ticks of 100 ns. A moment counts from 0001-01-01 00:00:00 and knows no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan final {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// These round to the millisecond and saturate at ten thousand years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

class DateTime final {
public:
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    /// The last tick of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
    /// A month beyond 12 runs on into the next year, so DateTime(year, month + 1, 1) is always the next first.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond);
    }
    /// Reads what ToString writes; empty for anything else, and for a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    /// Whole days since the calendar's start: two moments share a day when these are equal.
    constexpr int DayNumber() const { return TimeSpan(ticks).Days(); }
    /// Sunday is 0.
    constexpr int DayOfWeek() const { return (DayNumber() + 1) % 7; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return DateTime(ticks - TimeOfDay().Ticks()); }

    constexpr DateTime Add(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    /// "yyyy/MM/dd HH:mm:ss".
    std::string ToString() const;

private:
    std::int64_t ticks = 0;
};

// Free functions, so that they also take whatever converts to a DateTime.
constexpr DateTime operator+(DateTime time, TimeSpan span) {
    return time.Add(span);
}
constexpr DateTime operator-(DateTime time, TimeSpan span) {
    return time.Add(-span);
}
constexpr TimeSpan operator-(DateTime left, DateTime right) {
    return TimeSpan(left.Ticks() - right.Ticks());
}
constexpr bool operator==(DateTime left, DateTime right) {
    return left.Ticks() == right.Ticks();
}
constexpr std::strong_ordering operator<=>(DateTime left, DateTime right) {
    return left.Ticks() <=> right.Ticks();
}
