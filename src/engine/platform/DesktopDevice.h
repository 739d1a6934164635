// The computer that the game runs on.
#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/FolderLock.h"

class DesktopDevice final : public Device {
public:
    // An empty data folder stands for the user's own. Throws when another game is running with it.
    DesktopDevice(std::filesystem::path assetFolder, const std::filesystem::path& dataFolder);

    // The game's code for a locale, such as "tw" for ("zh", "HK").
    static std::string LanguageOf(std::string_view language, std::string_view country);

    // Makes both clocks read this many seconds earlier.
    void SetLag(double seconds) { lag = seconds; }

    double MonotonicSeconds() const override;
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetMinutes() const override;
    std::string Language() const override;
    std::string Model() const override;
    std::string SystemName() const override;
    std::filesystem::path AssetFolder() const override { return assetFolder; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    bool OpenUrl(std::string_view url) override;
    void SetClipboard(std::string_view text) override;
    void KeepScreenAwake() override;

private:
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    FolderLock lock;
    double lag = 0;
};
