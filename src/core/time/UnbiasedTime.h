// UTC as a seed plus the engine's unscaled time, so that setting the device's clock while playing gains nothing.
#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/DateTime.h"

class UnbiasedTime final : public Singleton<UnbiasedTime> {
public:
    /// Seeds the clock, once at launch. Until then it counts from 1970.
    void SetServerTime(std::int64_t unixMilliseconds);
    /// Forgets the seed.
    void Initialize() { lastUpdatedGameTime = lastNetworkTime = 0; }
    bool IsReady() const { return lastNetworkTime != 0; }

    DateTime Now() const { return GetDateTime(time()); }
    /// Now in Unix milliseconds, and the milliseconds since the seeding.
    std::int64_t time() const { return lastNetworkTime + timeSinceLastUpdate(); }
    std::int64_t timeSinceLastUpdate() const;
    static DateTime GetDateTime(std::int64_t unixMilliseconds) {
        return DateTime::FromUnixMilliseconds(unixMilliseconds);
    }

private:
    std::int64_t lastUpdatedGameTime = 0;
    std::int64_t lastNetworkTime = 0;
};
