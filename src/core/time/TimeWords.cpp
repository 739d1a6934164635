/*
 * Asks the localize link for a unit's word, and gives an empty string while that link is unset.
 */
#include "core/time/TimeWords.h"

#include "core/CoreLinks.h"

std::string TimeWord(TimeUnit unit) {
    const auto& localize = CoreLinks::Current().localize;
    return localize ? localize("Time" + std::to_string(static_cast<int>(unit))) : std::string();
}
