// What the game asks of the machine it runs on. The engine is handed one, so tests can supply their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class Device {
public:
    virtual ~Device() = default;

    // The running engine's device.
    static Device& Current();

    // Never goes back, and counts time spent suspended.
    virtual double MonotonicSeconds() const = 0;
    // The wall clock, which the player may change.
    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual int UtcOffsetMinutes() const = 0;
    // One of en, ko, jp, cn, tw, de, fr, pt, es, ru; anything else is a language we do not have.
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string SystemName() const = 0;
    virtual bool IsOnline() const { return true; }

    virtual std::filesystem::path AssetFolder() const = 0;
    virtual std::filesystem::path DataFolder() const = 0;

    // False when nothing could open it.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    // Keeps the display from dimming or locking while the game runs.
    virtual void KeepScreenAwake() = 0;

    // Called before every frame; a simulated clock advances here.
    virtual void OnFrame() {}
};
