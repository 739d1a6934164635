/*
 * Keeps a clock in whole milliseconds that moves only through Advance and OnFrame, and records
 * opened addresses instead of opening them.
 */
#include "engine/platform/SimulatedDevice.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/Math.h"
#include "engine/base/Time.h"

SimulatedDevice::SimulatedDevice() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brassmoor-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    // By now mkdtemp has put the folder's real name into the pattern. The second copy is what the
    // destructor removes, even if a test points dataFolder elsewhere.
    dataFolder = temporaryFolder = pattern;
}

SimulatedDevice::~SimulatedDevice() {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
}

void SimulatedDevice::Advance(double seconds) {
    elapsedMilliseconds += SaturateCast<std::int64_t>(std::round(seconds * 1000));
}

void SimulatedDevice::OnFrame() {
    elapsedMilliseconds += 1000 / Time::kFramesPerSecond;
}

bool SimulatedDevice::OpenUrl(std::string_view url) {
    if (!opensAppLinks && !url.starts_with("http") && !url.starts_with("mailto:")) return false;
    openedUrls.emplace_back(url);
    return true;
}
