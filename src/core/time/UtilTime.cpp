/*
 * Adds two offsets to the unbiased UTC clock: the developer's, held as an engine service, and the
 * zone's, asked through a hook.
 */
#include "core/time/UtilTime.h"

#include "core/CoreLinks.h"
#include "core/time/UnbiasedTime.h"

namespace {

struct DeveloperOffset {
    TimeSpan span;
};

TimeSpan& CurrentOffset() {
    return Engine::Current().Service<DeveloperOffset>().span;
}

}  // namespace

DateTime UtilTime::Now() {
    // Until the hook is set, the zone counts as zero.
    const auto& localTimeOffset = CoreLinks::Current().localTimeOffset;
    return UnbiasedTime::Instance()->Now() + Offset() + (localTimeOffset ? localTimeOffset() : TimeSpan());
}

TimeSpan UtilTime::Offset() {
    return CurrentOffset();
}

void UtilTime::AddOffset(TimeSpan span) {
    CurrentOffset() += span;
}

void UtilTime::SubOffset(TimeSpan span) {
    CurrentOffset() -= span;
}
