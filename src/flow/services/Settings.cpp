/*
 * Reads two ini files into one map of names and values, and answers lookups from it.
 */
#include "flow/services/Settings.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/base/StringMap.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace {

constexpr std::string_view kFileName = "settings.ini";

// Text made up of blanks alone gives an empty string. Cutting "\r" also lets files with Windows
// line endings work.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

struct SettingsFiles {
    SettingsFiles() {
        Read(Device::Current().AssetFolder() / kFileName);
        // Read second, so its values replace those of the assets, even with an empty one.
        Read(Device::Current().DataFolder() / kFileName);
    }

    void Read(const std::filesystem::path& path) {
        std::istringstream lines(Files::Read(path).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // Only the first equals sign divides the line: "Url = a?b=c" stores "a?b=c" under
            // "Url". Lines without one are skipped.
            const size_t equals = line.find('=');
            if (line.starts_with('#') || equals == line.npos) continue;
            values[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
        }
    }

    StringMap<std::string> values;
};

}  // namespace

std::string Settings::Get(std::string_view name) {
    const StringMap<std::string>& values = Engine::Current().Service<SettingsFiles>().values;
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}
