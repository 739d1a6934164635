/*
 * Answers the engine's questions about a desktop machine through POSIX clocks, `uname` and SDL.
 * Construction settles the data folder and then locks it, so a missing folder or one held by
 * another game ends in an exception. Both clock readings subtract the same `lag`, so changing it
 * shifts them together.
 */
#include "engine/platform/DesktopDevice.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <ctime>

#include "engine/base/Math.h"
#include "engine/platform/SdlHandles.h"

namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

utsname SystemInfo() {
    utsname info{};
    uname(&info);
    return info;
}

std::filesystem::path UserDataFolder() {
    const SdlString folder(SDL_GetPrefPath("", "brassmoor"));
    if (!folder) throw std::runtime_error(fmt::format("no folder to save in ({}); try --data-dir", SDL_GetError()));
    return folder.get();
}

}  // namespace

// The lock is given the member through `this->`, since the parameter of the same name may be
// empty. `dataFolder` must stay declared before `lock`, as members are initialised in that order.
DesktopDevice::DesktopDevice(std::filesystem::path assetFolder, const std::filesystem::path& dataFolder)
    : assetFolder(std::move(assetFolder)),
      dataFolder(dataFolder.empty() ? UserDataFolder() : dataFolder),
      lock(this->dataFolder) {}

std::string DesktopDevice::LanguageOf(std::string_view language, std::string_view country) {
    // An absent or unlisted country, such as "SG", gives "cn".
    if (language == "zh") return country == "TW" || country == "HK" || country == "MO" ? "tw" : "cn";
    return std::string(language == "ja" ? "jp" : language);
}

double DesktopDevice::MonotonicSeconds() const {
    return ReadClock(CLOCK_BOOTTIME) - lag;
}

std::int64_t DesktopDevice::UnixMilliseconds() const {
    return SaturateCast<std::int64_t>((ReadClock(CLOCK_REALTIME) - lag) * 1000);
}

int DesktopDevice::UtcOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` counts seconds east of UTC, daylight saving included: 19800 gives 330, and
    // -12600 gives -210.
    return static_cast<int>(local.tm_gmtoff / 60);
}

std::string DesktopDevice::Language() const {
    const std::unique_ptr<SDL_Locale, SdlDeleter<SDL_free>> locale(SDL_GetPreferredLocales());
    // SDL ends its list with an entry whose language is null, so an empty list is caught here too.
    if (!locale || !locale->language) return "en";
    return LanguageOf(locale->language, locale->country ? locale->country : "");
}

std::string DesktopDevice::Model() const {
    return fmt::format("PC ({})", SystemInfo().machine);
}

std::string DesktopDevice::SystemName() const {
    const utsname info = SystemInfo();
    return fmt::format("{} {}", info.sysname, info.release);
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    if (url.empty()) return false;
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    fmt::print(stderr, "cannot open {}: {}\n", url, SDL_GetError());
    return false;
}

void DesktopDevice::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}
