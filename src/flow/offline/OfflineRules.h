// What boosters and the merge automata add to the `seconds` that the player has been away.
#pragma once

struct UserData;

namespace OfflineRules {

// The gold booster counts for the share of the time in which it still ran.
float GoldBoosterFactor(const UserData& user, float seconds);
// Each stretch of the time counts with the summed rates of the gears that ran in it.
float GoldGearFactor(const UserData& user, float seconds);
// How many stones the automata would have made, and as many merged.
int MergeCount(const UserData& user, float seconds);

}  // namespace OfflineRules
