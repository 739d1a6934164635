/*
 * Describes the two automatons as constant records, so that popups and logging can treat both with
 * the same code. Each record names its field in the save, its texts and icon, and the messages and
 * events it sends. The level itself is not held here but read from the save at each call.
 */
#include "factory/merge/automation/Automaton.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/merge/MergeData.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"

const Automaton Automaton::Create{
    .record = &UserData::autoCreateData,
    .timerKey = "AutoCreateStone",
    .nameKey = TableKeys::Localize_MergeAuto2,
    .descriptionKey = TableKeys::Localize_MergeAuto4,
    .icon = "ui_299",
    .upgradeMessage = eMessage::OnUpgradeAutoCreate,
    .purchaseEvent = TableKeys::LogEvent_Purchase_Gem_AutoMergeProduction,
    .levelEvent = TableKeys::LogEvent_Game_Action_AutoMergeProduction,
};

const Automaton Automaton::Merge{
    .record = &UserData::autoMergeData,
    .timerKey = "AutoMergeStone",
    .nameKey = TableKeys::Localize_MergeAuto3,
    .descriptionKey = TableKeys::Localize_MergeAuto5,
    .icon = "ui_300",
    .upgradeMessage = eMessage::OnUpgradeAutoMerge,
    .purchaseEvent = TableKeys::LogEvent_Purchase_Gem_AutoMergeMerge,
    .levelEvent = TableKeys::LogEvent_Game_Action_AutoMergeMerge,
};

// Follows the member pointer into the current user data each time. Fetch the record anew rather
// than keeping the reference, which would go on pointing at the old record if the save were
// replaced.
AutoMergeData& Automaton::Data() const {
    return *(DataManager::UserData().*record);
}

// The level is read at the moment of the call, so an event built after a level-up carries the new
// level.
LogData Automaton::EventWithLevel(std::string_view eventName) const {
    return LogData::Create(eventName).SetParametor({{LogParameterName::AUTO_MERGE_LEVEL, Data().level}});
}

void Automaton::LogLevel() const {
    LogManager::SetEvent(EventWithLevel(levelEvent));
}
