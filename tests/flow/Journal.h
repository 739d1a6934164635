// What the local analytics service has been sent.
#pragma once

#include "flow/services/local/LocalAnalytics.h"

inline const std::deque<EventJournal::Entry>& SentEvents() {
    return dynamic_cast<EventJournal&>(*OutsideServices::Current().analytics).Events();
}

// The names that begin so, oldest first.
inline std::vector<std::string> SentNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (const EventJournal::Entry& event : SentEvents()) {
        if (event.name.starts_with(prefix)) names.push_back(event.name);
    }
    return names;
}
