/*
 * Keeps the levels of the season pass, decides which season it is and starts the pass afresh when
 * a new one begins. At the start the season is checked before missing levels are added; after a
 * reset the list is already full, and the second step adds nothing. Each level holds its own copy
 * of the rewards from the table, for a free track and a hero track, and the accessors pick the
 * track.
 */
#include "data/state/pass/PassData.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/serial/Archive.h"

namespace {

constexpr int kMonthsPerYear = 12;

// A season is a calendar month, counted from 1. The first one is written as year * 100 + month.
int GetCurrentSeason() {
    const int first = DataManager::GetDefineInt(TableKeys::Define_PVP_SEASON_START);
    const DateTime now = UtilTime::Now();
    // If the first season began in November, February of the next year is 12 + 2 - 11 + 1 = season
    // 4. A clock that stands before the first season gives 1.
    return std::max(1, (now.Year() - first / 100) * kMonthsPerYear + now.Month() - first % 100 + 1);
}

// The levels that are there already keep their rewards until the season ends.
void AddMissingLevels(RecordList<PassData>& levels) {
    for (const auto& row : DataManager::Instance()->TablePassDictionary) {
        // Matching by key makes repeated calls harmless and lets rows that were added during a
        // season still appear.
        if (FindByKey(levels, row.Key)) continue;
        PassData& added = *levels.emplace_back(std::make_shared<PassData>(row.Key));
        added.level = row.PassLv;
        added.passRewardType = row.PassReward;
        added.freeRewardType = row.FreeReward;
        added.passRewardCount = row.PassRewardCount;
        added.freeRewardCount = row.FreeRewardCount;
    }
}

}  // namespace

PassData::PassData(std::string_view key) {
    Key = key;
}

int PassData::GetRewardType(PASS_TYPE track) const {
    // Any track other than HERO_PASS reads the free side, here and in the two getters below.
    return track == PASS_TYPE::HERO_PASS ? passRewardType : freeRewardType;
}

int PassData::GetRewardCount(PASS_TYPE track) const {
    return track == PASS_TYPE::HERO_PASS ? passRewardCount : freeRewardCount;
}

bool PassData::GetRewardGet(PASS_TYPE track) const {
    return track == PASS_TYPE::HERO_PASS ? passRewardGet : freeRewardGet;
}

// Only records whether the reward was taken; handing it out is up to the caller. Unlike the
// getters, it changes nothing for a track that is neither FREE nor HERO_PASS.
void PassData::SetRewardGet(PASS_TYPE track, bool isTaken) {
    if (track == PASS_TYPE::FREE) freeRewardGet = isTaken;
    if (track == PASS_TYPE::HERO_PASS) passRewardGet = isTaken;
}

// The copied rewards are saved along with the flags, so a level keeps them after a restart even if
// the table has changed.
void PassData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("level", level);
    archive.Field("passRewardType", passRewardType);
    archive.Field("freeRewardType", freeRewardType);
    archive.Field("passRewardCount", passRewardCount);
    archive.Field("freeRewardCount", freeRewardCount);
    archive.Field("passRewardGet", passRewardGet);
    archive.Field("freeRewardGet", freeRewardGet);
}

void GameData::OnStart_Pass() {
    CheckSeason();
    AddMissingLevels(userData.passDataList);
}

void GameData::CheckSeason() {
    // Only a later month ends the season: a clock that was set back must not cost the player the pass.
    PassSeason = std::max(GetCurrentSeason(), userData.PassSeason);
    // With season 5 saved and a clock that says 3, the larger value is 5, so nothing is reset.
    if (userData.PassSeason == PassSeason) return;

    userData.PassSeason = PassSeason;
    // The hero pass holds for one season only and has to be gained again.
    userData.HeroPass = false;
    ResetPassReward();
    GameData_User_Extensions::ResetPassSeason(userData);
}

void GameData::ResetPassReward() {
    // Clearing must come first, because AddMissingLevels() skips the keys it finds and would leave
    // the old rewards and flags in place.
    userData.passDataList.clear();
    AddMissingLevels(userData.passDataList);
}
