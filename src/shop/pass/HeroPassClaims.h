// What the hero pass pays: the rewards of one level's track, everything reached at once, and the grade-4 box. Each
// claim is guarded by the level's own taken flag and saved together with what it gave, so that no back key, quit or
// relaunch pays a level twice or loses it.
#pragma once

#include <memory>
#include <vector>

#include "data/enums/ShopEnums.h"
#include "data/state/reward/RewardData.h"
#include "engine/base/DateTime.h"

class GameData;
struct ItemData;
struct PassData;
struct UserData;

namespace HeroPassClaims {

// The offer is withdrawn this long before a season ends.
inline constexpr double kLastOfferSeconds = 600;

// Item boxes: a random item of grade type - 100.
bool IsItemBox(int rewardType);
// Numbers that stand for something owned; claimed one at a time, never by "get all".
bool IsOwnedFlag(int rewardType);
bool IsReached(const UserData& user, const PassData& level);
// Reached, not yet taken, and on the paid track only with the pass.
bool IsClaimable(const UserData& user, const PassData& level, PASS_TYPE track);
// Seconds until the first day of next month, when the season ends.
double SecondsToSeasonEnd(DateTime now);

// Marks the track taken and grants what it holds, in one save; what to reveal, empty when nothing is due. An item box
// is not paid here: see OpenBox.
std::vector<RewardData> Claim(GameData& game, PassData& level, PASS_TYPE track);

struct AllClaimed final {
    std::vector<RewardData> rewards;
    // A grade-4 box is due after the reveal.
    bool isBoxDue = false;
};
// With the pass: every reached reward but the owned flags, summed by type and by gear, granted and saved. The boxes
// stay untaken until OpenBox pays one.
AllClaimed ClaimAll(GameData& game);
// The first reached paid level whose grade-4 box is not taken yet.
std::shared_ptr<PassData> FirstBoxDue(const UserData& user);

// One random item of the player's at the box's grade, not yet given; null when the track holds no claimable box.
std::shared_ptr<ItemData> DrawBoxItem(GameData& game, const PassData& level, PASS_TYPE track);
// Gives the drawn item when it is better than the player's, else its coins; marks the track taken and saves. False,
// and nothing changed, when the track is no longer claimable. The reveal must be built before, since it compares the
// drawn item with the player's.
bool KeepBoxItem(GameData& game, PassData& level, PASS_TYPE track, const ItemData& drawn);

}  // namespace HeroPassClaims
