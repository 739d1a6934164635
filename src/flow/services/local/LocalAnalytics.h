// Analytics, social and attribution services that keep their latest events in memory. Nothing leaves the machine.
#pragma once

#include <deque>

#include "flow/services/OutsideServices.h"
#include "flow/services/analytics/LogData.h"

// The shared memory of the three services below. Each inherits its own copy, so an event sent to
// all three appears once in each journal.
class EventJournal {
public:
    struct Entry {
        std::string name;
        std::vector<LogParameter> parameters;
    };

    // The 257th event pushes out the first, which keeps memory bounded in a long session.
    static constexpr size_t kCapacity = 256;

    // Oldest first.
    const std::deque<Entry>& Events() const { return events; }

protected:
    // Protected, so that the services write and everyone else only reads through Events.
    void Note(std::string_view name, const std::vector<LogParameter>& parameters = {});

private:
    std::deque<Entry> events;
};

class LocalAnalytics final : public IAnalytics, public EventJournal {
public:
    void Start(std::function<void(bool)> onChecked) override;
    void LogEvent(std::string_view name, const std::vector<LogParameter>& parameters) override {
        Note(name, parameters);
    }
};

// Activations are noted beside ordinary events, so each resume from a pause leaves a visible
// entry.
class LocalSocial final : public ISocial, public EventJournal {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override { Note("ActivateApp"); }
    void LogAppEvent(std::string_view name) override { Note(name); }

private:
    bool isInitialized = false;
};

// Start ignores its keys and does nothing, and no store link is ever generated here.
class LocalAttribution final : public IAttribution, public EventJournal {
public:
    void Start(std::string_view, std::string_view) override {}
    void SendEvent(std::string_view name) override { Note(name); }
};
