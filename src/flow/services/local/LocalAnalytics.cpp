/*
 * Keeps events in a bounded journal, dropping the oldest when full, and answers the start-up calls
 * before they return, with analytics availability decided by a fault.
 */
#include "flow/services/local/LocalAnalytics.h"

#include "flow/services/local/ServiceFaults.h"

void EventJournal::Note(std::string_view name, const std::vector<LogParameter>& parameters) {
    if (events.size() == kCapacity) events.pop_front();
    events.push_back({std::string(name), parameters});
}

void LocalAnalytics::Start(std::function<void(bool)> onChecked) {
    onChecked(!ServiceFaults::Has(eServiceFault::ConfigNeverReady));
}

void LocalSocial::Initialize(std::function<void()> onInitialized) {
    isInitialized = true;
    onInitialized();
}
