// The league offer that a streak of colosseum losses brings: a better grade of one of the team's items, or coins
// when the items are at their best or already on offer.
#pragma once

#include <memory>

struct LeaguePackageData;
struct UserData;

namespace ColosseumLeague {

// Whether the lobby makes an offer once the last match's trophies are in: after two losses in a row, once a day, and
// never to a player who already holds two.
bool IsOfferDue(const UserData& user);
// Makes the offer for a random hero of the team and adds it to the player's offers; null when the shop has no row
// for it.
std::shared_ptr<LeaguePackageData> MakeOffer(UserData& user);

}  // namespace ColosseumLeague
