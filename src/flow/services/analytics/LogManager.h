// Reports what players do to the analytics, social and attribution services. An event is sent only when the log-event
// table has a row for it, and never in test mode.
#pragma once

#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogParameterName.h"

class Infinite;

namespace LogManager {

void Initialize();

void SetEvent(const LogData& logData);
// Also counts the impression that an owner of "no videos" was spared.
void SetEventADImpression(const LogData& logData);
// Also sends the summary event of all jewel spending.
void SetEventPurchaseJewel(LogData logData, int price);

// The key with its numbers: "Game_Stage_05".
std::string GetEventName(const LogData& logData);
// A big number as an int that still sorts: its count of digits in millions, plus its leading groups.
int GetMagnitudeCode(const Infinite& value);

}  // namespace LogManager
