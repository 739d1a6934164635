// A device whose clock moves only with the frames, for tests and playtest.
#pragma once

#include <vector>

#include "engine/platform/Device.h"

class SimulatedDevice final : public Device {
public:
    // Starts with a fresh temporary data folder, which it removes again.
    SimulatedDevice();
    ~SimulatedDevice() override;
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    // Lets time pass without frames.
    void Advance(double seconds);

    double MonotonicSeconds() const override { return static_cast<double>(elapsedMilliseconds) / 1000; }
    std::int64_t UnixMilliseconds() const override { return startUnixSeconds * 1000 + elapsedMilliseconds; }
    int UtcOffsetMinutes() const override { return utcOffsetMinutes; }
    std::string Language() const override { return language; }
    std::string Model() const override { return "Simulated"; }
    std::string SystemName() const override { return "None"; }
    bool IsOnline() const override { return online; }
    std::filesystem::path AssetFolder() const override { return assetFolder; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    bool OpenUrl(std::string_view url) override;
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void KeepScreenAwake() override { isScreenKeptAwake = true; }
    void OnFrame() override;

    std::int64_t startUnixSeconds = 1'767'603'600;  // Monday, 5 January 2026, 09:00 UTC
    int utcOffsetMinutes = 0;
    std::string language = "en";
    bool online = true;
    std::filesystem::path assetFolder = "assets";
    std::filesystem::path dataFolder;
    bool opensAppLinks = true;  // Off, only web and mail addresses open.
    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool isScreenKeptAwake = false;

private:
    std::filesystem::path temporaryFolder;
    std::int64_t elapsedMilliseconds = 0;
};
