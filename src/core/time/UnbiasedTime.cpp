/*
 * Runs a UTC clock as the seeded time plus the engine time since the seeding, kept until the
 * engine's reading changes.
 */
#include "core/time/UnbiasedTime.h"

#include <cmath>

#include "engine/base/Time.h"

namespace {

std::int64_t EngineMilliseconds() {
    return std::llround(Time::Unscaled() * 1000);
}

}  // namespace

void UnbiasedTime::SetServerTime(std::int64_t unixMilliseconds) {
    lastNetworkTime = unixMilliseconds;
    lastUpdatedGameTime = EngineMilliseconds();
    lastReading = kNoReading;
}

std::int64_t UnbiasedTime::time() const {
    if (const double reading = Time::Unscaled(); reading != lastReading) {
        lastReading = reading;
        // Seeded with 1,000,000 at 2.5 s, a reading of 4 s gives 1,000,000 + 4000 - 2500 =
        // 1,001,500.
        lastTime = lastNetworkTime + std::llround(reading * 1000) - lastUpdatedGameTime;
    }
    return lastTime;
}

std::int64_t UnbiasedTime::timeSinceLastUpdate() const {
    return EngineMilliseconds() - lastUpdatedGameTime;
}
