/*
 * Each line is wrapped in its color tag and added to one growing string, whose size, tags
 * included, then decides between a warning and a clear.
 */
#include "debug/console/ConsoleLog.h"

#include <fmt/format.h>

#include "engine/platform/Device.h"

namespace DevConsole {
namespace {
std::string LocalTime() {
    constexpr std::int64_t kMinutesPerDay = 24 * 60;
    const Device& device = Device::Current();
    // The offset is added before the remainder is taken, so that it can carry past midnight:
    // minute 1500 with an offset of 60 gives 1560 % 1440 = 120, shown as [02:00].
    const std::int64_t minutes = (device.UnixMilliseconds() / 60'000 + device.UtcOffsetMinutes()) % kMinutesPerDay;
    return fmt::format("[{:02}:{:02}]  ", minutes / 60, minutes % 60);
}
}  // namespace

void ConsoleLog::Log(std::string_view text, Color color) {
    Append(fmt::format("> {}\n", text), color);
    if (consoleText.size() >= AUTOCLEAR_THRESHOLD) {
        Clear();
        Append("Buffer cleared automatically\n", kWarning);
    } else if (consoleText.size() >= WARNING_THRESHOLD) {
        Append("Buffer size too large. You should clear the console\n",
               consoleText.size() >= DANGER_THRESHOLD ? kError : kWarning);
    }
}

void ConsoleLog::Append(std::string_view line, Color color) {
    consoleText += fmt::format("{}<color=#{}>{}</color>", showTimeStamp ? LocalTime() : "", color.ToHex(), line);
}

}  // namespace DevConsole
