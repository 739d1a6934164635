/*
 * Writes events as tab-separated lines, flushing each so that it outlasts a run that breaks off.
 */
#include "playtest/bot/Diary.h"

#include <fmt/format.h>

#include "playtest/Arguments.h"

Diary::Diary(const std::filesystem::path& path) {
    if (path.empty()) return;
    file.open(path);
    if (!file) throw PlayFailure(fmt::format("'{}' cannot be written", path.string()));
}

// Six significant digits are kept: 1234567 is written as 1.23457e+06.
void Diary::Write(double seconds, std::string_view event, Figure figure) {
    if (file.is_open()) file << fmt::format("{:.1f}\t{}\t{:g}\n", seconds, event, figure) << std::flush;
}
