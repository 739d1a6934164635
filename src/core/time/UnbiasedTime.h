// UTC as a seed plus the engine's unscaled time, so that setting the device's clock while playing gains nothing.
#pragma once

#include <cstdint>
#include <limits>

#include "core/Singleton.h"
#include "engine/base/DateTime.h"

class UnbiasedTime final : public Singleton<UnbiasedTime> {
public:
    /// Seeds the clock, once at launch. Until then it counts from 1970.
    void SetServerTime(std::int64_t unixMilliseconds);
    /// Forgets the seed.
    void Initialize() {
        lastUpdatedGameTime = lastNetworkTime = 0;
        lastReading = kNoReading;
    }
    bool IsReady() const { return lastNetworkTime != 0; }

    DateTime Now() const { return GetDateTime(time()); }
    /// Now in Unix milliseconds, and the milliseconds since the seeding.
    std::int64_t time() const;
    std::int64_t timeSinceLastUpdate() const;
    static DateTime GetDateTime(std::int64_t unixMilliseconds) {
        return DateTime::FromUnixMilliseconds(unixMilliseconds);
    }

private:
    // Equal to no reading at all.
    static constexpr double kNoReading = std::numeric_limits<double>::quiet_NaN();

    std::int64_t lastUpdatedGameTime = 0;
    std::int64_t lastNetworkTime = 0;
    // The engine's clock when time() was last worked out, and what it gave: every line's turbo asks in every frame,
    // and where the device's clock moves by whole frames, it has not moved since the last line asked.
    mutable double lastReading = kNoReading;
    mutable std::int64_t lastTime = 0;
};
