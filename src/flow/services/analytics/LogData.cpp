/*
 * Builds an event step by step: the two setters replace earlier contents, while AddParametor
 * appends and keeps repeated keys.
 */
#include "flow/services/analytics/LogData.h"

LogData& LogData::SetNumber(std::vector<int> numbers) {
    numList = std::move(numbers);
    return *this;
}

LogData& LogData::SetParametor(std::vector<LogParameter> parameters) {
    parameterList = std::move(parameters);
    return *this;
}

LogData& LogData::AddParametor(const std::vector<LogParameter>& parameters) {
    parameterList.insert(parameterList.end(), parameters.begin(), parameters.end());
    return *this;
}
