// An analytics event, built in one chain:
//
//     LogManager::SetEvent(LogData::Create(key).SetNumber({stage}).SetParametor({{LogParameterName::JEWEL, 5}}));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"

struct LogParameter final {
    // The value is a text or a number.
    LogParameter(std::string_view key, const FormatArgument& value) : key(key), value(ToText(value)) {}
    bool operator==(const LogParameter&) const = default;

    std::string key;
    std::string value;
};

struct LogData final {
    static LogData Create(std::string_view eventName) { return {std::string(eventName), {}, {}}; }

    // The numbers become part of the name that is sent.
    LogData& SetNumber(std::vector<int> numbers);
    LogData& SetParametor(std::vector<LogParameter> parameters);
    LogData& AddParametor(const std::vector<LogParameter>& parameters);

    std::string eventName;
    std::vector<int> numList;
    std::vector<LogParameter> parameterList;
};
