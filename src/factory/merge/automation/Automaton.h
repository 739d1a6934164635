// The board's two automatons, one making stones and one merging them, and all that tells them apart.
#pragma once

#include <memory>
#include <string_view>

#include "core/bus/eMessage.h"

struct AutoMergeData;
struct LogData;
struct UserData;

struct Automaton final {
    static const Automaton Create;
    static const Automaton Merge;

    // In the save as it is now.
    AutoMergeData& Data() const;
    // An analytics event that carries the automaton's level.
    LogData EventWithLevel(std::string_view eventName) const;
    void LogLevel() const;

    std::shared_ptr<AutoMergeData> UserData::*record;
    std::string_view timerKey;
    std::string_view nameKey, descriptionKey, icon;
    eMessage upgradeMessage;
    std::string_view purchaseEvent, levelEvent;
};
