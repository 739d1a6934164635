// A league offer held by the player: how long it stays, what it gives at the moment its popup opens, and its
// taking. An offer is taken once: it leaves the player's list in the same save as its grant.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "engine/base/DateTime.h"
#include "ui/framework/popups/UIBasePopup.h"

class Timer;
struct LeaguePackageData;
struct UserData;

namespace LeagueOffer {

// An offer stays for a day from its making.
inline constexpr double kLifetimeSeconds = 86400;

// The key of its countdown, which the lobby's icon and the popup share.
std::string TimerKey(const LeaguePackageData& offer);
double SecondsLeft(const LeaguePackageData& offer, DateTime now);
// "hh:mm:ss", whole seconds.
std::string TimeText(double seconds);
bool IsItemOffer(const LeaguePackageData& offer);
bool IsHeld(const UserData& user, const LeaguePackageData& offer);
// The row's rewards as the offer stands now: the coins it names, or its item at the offered grade; an item that the
// player already holds at that grade or better becomes its coins.
std::vector<RewardData> Rewards(const UserData& user, const LeaguePackageData& offer);

// Arms the offer's countdown, whose end takes the offer from the player's list; the caller adds its own steps and
// builds it.
Timer* ArmTimer(const std::shared_ptr<LeaguePackageData>& offer);

// The grant in the store's yes: false, and nothing given, for an offer no longer held.
bool Take(UserData& user, LeaguePackageData& offer, const std::vector<RewardData>& rewards, PopupAction onRevealClosed);

}  // namespace LeagueOffer
