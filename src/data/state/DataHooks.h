// The few things the data layer asks of the layers above it. The application connects them at start-up; left
// unconnected, as in rule tests, they do nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/state/NoticeIconTypes.h"

struct DataHooks final {
    static DataHooks& Current();

    std::function<void(eNoticeIconType)> OnRenewalNotice = [](eNoticeIconType) {};
    // Renew the top bar's counters.
    std::function<void()> OnRenewalJewel = [] {};
    std::function<void()> OnRenewalMedal = [] {};
    // Sends the analytics event of a log-event row.
    std::function<void(std::string_view key)> SetLogEvent = [](std::string_view) {};
    std::function<std::string(std::string_view key)> Localize = [](std::string_view key) { return std::string(key); };
    // The text that the cloud store holds under a key.
    std::function<std::string(std::string_view key)> GetCloudText = [](std::string_view) { return std::string(); };
};
