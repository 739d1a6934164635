/*
 * Turns ticks into calendar dates and back by counting days. The calendar work is left to
 * std::chrono, which counts from the Unix epoch while ticks count from the year 1, so
 * kUnixEpochDay is added or taken off at each crossing. Parse builds a moment with the constructor
 * and checks it against ToString, so the layouts of the two must stay alike.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/base/Format.h"

namespace {

namespace chrono = std::chrono;

constexpr int kUnixEpochDay = DateTime(DateTime::kUnixEpochTicks).DayNumber();

chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.DayNumber() - kUnixEpochDay));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLimit = DateTime::kMaxTicks / kTicksPerMillisecond;
    if (std::isnan(milliseconds)) return {};
    // Clamping comes first because llround has no defined result beyond its range, and it also
    // keeps the multiplication from overflowing.
    return TimeSpan(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days first = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
    // The day is a plain offset from the first of the month, so 30 February 2023 becomes 2 March
    // instead of failing.
    const std::int64_t days = first.time_since_epoch().count() + kUnixEpochDay + day - 1;
    ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
            second * TimeSpan::kTicksPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kLayout = "yyyy/MM/dd HH:mm:ss";
    if (text.size() != kLayout.size()) return {};
    const auto field = [text, kLayout](char letter) {
        int number = 0;
        std::from_chars(text.data() + kLayout.find(letter), text.data() + kLayout.rfind(letter) + 1, number);
        return number;
    };
    // Whatever is malformed or out of range is written back differently.
    const DateTime time(field('y'), field('M'), field('d'), field('H'), field('m'), field('s'));
    // The year 0000 needs the sign test: its midnights lie before tick 0 yet would be written back
    // unchanged.
    if (time.ticks < 0 || time.ToString() != text) return {};
    return time;
}

int DateTime::DaysInMonth(int year, int month) {
    return (DateTime(year, month + 1, 1) - DateTime(year, month, 1)).Days();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

std::string DateTime::ToString() const {
    return Format("{0:0000}/{1:00}/{2:00} {3:00}:{4:00}:{5:00}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
