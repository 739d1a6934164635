// The time-away gold, owed from the moment the return is counted until it is paid. It is kept in the saved document
// beside `offlineTime`, so that a quit, a kill or a screen that sweeps every popup away can neither lose it nor pay it
// twice: whichever way its popup leaves pays it once, and what a run left owed is paid at the next start.
#pragma once

#include "bignum/Infinite.h"

struct UserData;

namespace OfflineRewardDue {

// Counts a return: its gold is owed from now on. Call it where `offlineTime` is stamped, so both reach the save
// together.
void Owe(UserData& user, const Infinite& gold);
bool IsOwed(const UserData& user);
// Pays the latest return still owed, `times` over (2 after a video), and gives the gold that one return was worth;
// nothing when none is owed.
Infinite PayLatest(UserData& user, int times = 1);
// Pays every return still owed, once each: at a start, for the popups that the last run left open.
Infinite PayAll(UserData& user);

}  // namespace OfflineRewardDue
