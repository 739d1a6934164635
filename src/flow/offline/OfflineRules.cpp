/*
 * Turns the seconds a player was away into two gold factors and a merge count. Every end time is
 * first measured from the offline start by SecondsAfterLeaving, then weighed against `seconds`.
 * That value is a divisor in both gold factors, so it has to be above zero there.
 */
#include "flow/offline/OfflineRules.h"

#include "TableKeys/Define.h"
#include "TableKeys/Gear.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Math.h"

namespace OfflineRules {
namespace {

struct OfflineGearData {
    int rate = 0;
    float second = 0;
};

// Negative when the end lies before the player left, which the callers read as not having run at
// all.
float SecondsAfterLeaving(const UserData& user, DateTime end) {
    return static_cast<float>((end - GameData_User_Extensions::GetOfflineStartTime(user)).TotalSeconds());
}

}  // namespace

float GoldBoosterFactor(const UserData& user, float seconds) {
    // The clamp covers both ends: a booster that ended before leaving gives 0, and one that
    // outlasts the absence gives 1.
    const float share = Clamp01(SecondsAfterLeaving(user, user.boosterGold.endTime) / seconds);
    return 1 + share * DataManager::GetDefineValue(TableKeys::Define_BOOSTER_GOLD_RATE);
}

float GoldGearFactor(const UserData& user, float seconds) {
    const TableGearData* permanentGear =
        user.unlimitGear ? DataManager::GetTableGearData(TableKeys::Gear_403000001) : nullptr;
    int runningRate = permanentGear ? permanentGear->gearRate : 0;
    // Without the permanent gear, idle time counts as 1 while runningRate starts from 0, so a
    // booster's rate replaces the plain 1 and is not added to it.
    const int restingRate = permanentGear ? permanentGear->gearRate : 1;

    std::vector<OfflineGearData> gears;
    for (const auto& booster : user.gearBoosterDataList) {
        const float ran = SecondsAfterLeaving(user, booster->endTime);
        if (ran <= 0) continue;
        gears.push_back({booster->rate, std::min(ran, seconds)});
        runningRate += booster->rate;
    }
    // Sorted by running time, so that the loop can drop one rate at each end. With 100 seconds,
    // rate 2 for 40 and rate 3 for 70, the sum is 0.4 * 5 + 0.3 * 3 + 0.3 * 1 = 3.2.
    std::ranges::sort(gears, {}, &OfflineGearData::second);

    float factor = 0;
    float counted = 0;
    for (const OfflineGearData& gear : gears) {
        factor += (gear.second - counted) / seconds * static_cast<float>(runningRate);
        counted = gear.second;
        runningRate -= gear.rate;
    }
    return factor + (seconds - counted) / seconds * static_cast<float>(restingRate);
}

int MergeCount(const UserData& user, float seconds) {
    using GameData_AutoMergeData_Extensions::GetDuration;
    const float interval = std::min(GetDuration(*user.autoCreateData), GetDuration(*user.autoMergeData));
    const float superSeconds = SecondsAfterLeaving(user, user.superMergeTime);
    if (superSeconds <= 0 || superSeconds >= seconds) return SaturateCast<int>(seconds / interval);

    const float superInterval = DataManager::GetDefineValue(TableKeys::Define_SUPERAUTOMERGE_INTERVAL);
    // Each stretch is cut to whole merges by itself: 2.5 and 3.5 merges count as 2 + 3 = 5, not 6.
    return SaturateCast<int>(std::trunc(superSeconds / superInterval) +
                             std::trunc((seconds - superSeconds) / interval));
}

}  // namespace OfflineRules
