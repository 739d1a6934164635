/*
 * Sends one event to three services, each with its own share of the data. SetEvent looks up the
 * table row, puts the default parameters before the event's own and builds the numbered name;
 * analytics receives name and parameters, social and attribution only the name. The other senders
 * go through SetEvent too, so the table and test-mode rules also hold for the extra events they
 * add.
 */
#include "flow/services/analytics/LogManager.h"

#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/platform/Device.h"
#include "flow/services/OutsideServices.h"
#include "flow/services/Settings.h"
#include "flow/services/analytics/AnalyticsManager.h"

namespace LogManager {
namespace {

std::vector<LogParameter> DefaultParameters() {
    using namespace LogParameterName;
    const UserData& user = DataManager::UserData();
    // The save does not add up time spent playing; the nearest it knows is how long the game has been in use.
    const auto hoursInUse = SaturateCast<int>(std::max(0.0, (user.playTime - user.startTime).TotalHours()));
    return {{BEST_STAGE, user.stageData.bestStage},
            {STAGE, user.stageData.currentStage},
            {BEST_POWER, GetMagnitudeCode(user.bestFactoryLinePower_inf)},
            {USER_LEVEL, user.level},
            {REMAIN_DAY, GameData_User_Extensions::GetRemainDay(user)},
            {ACCRUE_PLAY_HOUR, hoursInUse},
            {VACATION_COUNT, user.vacationCount},
            {ACCRUE_MEDAL, static_cast<double>(user.accrueMedal)},
            {BEST_GOLD, GetMagnitudeCode(user.bestGold_inf)},
            {ACCRUE_JEWEL, user.accrueJewel},
            {JEWEL, user.jewel},
            {ACCRUE_RV_WATCH, user.accrueRVWatchCount}};
}

}  // namespace

void Initialize() {
    // The check keeps a repeated call from starting analytics again. The social service may be
    // called repeatedly: once initialized, it only reports the app as active.
    if (!AnalyticsManager::IsValid()) AnalyticsManager::Instance()->Initialize();
    SocialManager::Instance()->Initialize();
    IAttribution& attribution = *OutsideServices::Current().attribution;
    attribution.onStoreLinkGenerated = [](std::string_view link) { Device::Current().OpenUrl(link); };
    attribution.Start(Settings::Get("AttributionKey"), Settings::Get("StoreId"));
}

void SetEvent(const LogData& logData) {
    // Looked up without the numbers, so a single row for "Game_Stage" covers "Game_Stage_05" and
    // its siblings.
    const TableLogEventData* row = DataManager::GetTableLogEventData(logData.eventName);
    if (!row || GlobalData::IsTestMode()) return;

    std::vector<LogParameter> parameters = row->isDefaultParam ? DefaultParameters() : std::vector<LogParameter>();
    // Nothing is merged: an event that sets a default name itself, such as JEWEL, sends it twice.
    parameters.insert(parameters.end(), logData.parameterList.begin(), logData.parameterList.end());
    const std::string name = GetEventName(logData);

    OutsideServices& services = OutsideServices::Current();
    if (AnalyticsManager::IsValid() && AnalyticsManager::Instance()->IsReady())
        services.analytics->LogEvent(name, parameters);
    services.social->LogAppEvent(name);
    services.attribution->SendEvent(name);
}

void SetEventADImpression(const LogData& logData) {
    SetEvent(logData);
    if (DataManager::GameData().HasReward(eRewardType::SkipAdsAll)) {
        SetEvent(LogData::Create(TableKeys::LogEvent_NOADS_ALL_Impression));
    }
}

void SetEventPurchaseJewel(LogData logData, int price) {
    const LogParameter paid(LogParameterName::JEWEL_PRODUCT_PRICE, price);
    SetEvent(logData.AddParametor({paid}));
    // The summary carries the full numbered name of the purchase as its product type, so spending
    // can be split by product within one event.
    SetEvent(LogData::Create(TableKeys::LogEvent_Purchase_Gem_AllUse)
                 .SetParametor({{LogParameterName::JEWEL_PRODUCT_TYPE, GetEventName(logData)}, paid}));
}

std::string GetEventName(const LogData& logData) {
    std::string name = logData.eventName;
    for (const int number : logData.numList) name += Format("_{0:00}", number);
    return name;
}

int GetMagnitudeCode(const Infinite& value) {
    const int groups = value.CurrentDigit();
    if (groups <= 0) return 0;
    const int top = value.IntArr()[0];
    // For 12,345 there are two groups with 12 on top: 6 - 0 - 1 = 5 digits, leading 12345, code
    // 5012345. For 999 the code is 3000999, and for 1,000 it is 4001000, so order is kept across
    // lengths. Numbers that differ only below their top two groups share a code.
    const double digits = 3.0 * groups - (top < 10) - (top < 100);
    const int leading = groups == 1 ? top : top * Infinite::kBase + value.IntArr()[1];
    // Computed as a double and then saturated, since a very long number would overflow an int.
    return SaturateCast<int>(digits * Infinite::kBase * Infinite::kBase + leading);
}

}  // namespace LogManager
