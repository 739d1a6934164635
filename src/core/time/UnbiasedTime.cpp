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
}

std::int64_t UnbiasedTime::timeSinceLastUpdate() const {
    return EngineMilliseconds() - lastUpdatedGameTime;
}
