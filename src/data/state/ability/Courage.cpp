/*
 * Turns a courage value into the two state chances, each a damped share of the maximum plus a base
 * rate from the define table.
 */
#include "data/state/ability/Courage.h"

#include "TableKeys/Define.h"
#include "core/Util.h"
#include "data/DataManager.h"

CourageOdds::CourageOdds(float courage) {
    const float maximum = DataManager::GetDefineValue(TableKeys::Define_COURAGE_MAX);
    const float damping = DataManager::GetDefineValue(TableKeys::Define_COURAGE_STATE_RATE);
    // With courage 50, maximum 100, damping 2 and a base of 0.1, the rate is 0.5 / 2 + 0.1 = 0.35.
    superPercent = Util::GetRateToPercent(courage / maximum / damping +
                                          DataManager::GetDefineValue(TableKeys::Define_COURAGE_SUPER_RATE));
    stupidPercent = Util::GetRateToPercent((maximum - courage) / maximum / damping +
                                           DataManager::GetDefineValue(TableKeys::Define_COURAGE_STUPID_RATE));
}
