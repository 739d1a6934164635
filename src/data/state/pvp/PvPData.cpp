/*
 * Picks how strong a generated opponent is and runs the season side of the colosseum. The rating
 * grade comes from the trophies alone, while the offset grade is drawn at random from weights that
 * the current streak of wins or losses shifts. Tickets, season reset and pass progress work
 * directly on UserData, with their limits read from the define table. The pass level and its
 * leftover experience are both derived from pvpTotalScore, so neither is stored.
 */
#include "data/state/pvp/PvPData.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/UtilRandom.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/user/UserExtensions.h"
#include "engine/serial/Archive.h"

using namespace TableKeys;

namespace {

// Longer streaks weigh the same as this one, which bounds how far the weights can move.
constexpr int kLongestCountedStreak = 10;

// A missing row counts as a change of 0, so no weight moves on its account.
float ChangeRateOf(int index) {
    const auto* row = DataManager::GetTablePvPGradeData(index);
    return row ? row->ChanegeRate : 0;
}

// The grade table has six rows. A streak of wins moves weight from row 4 to rows 1 and 2.
float WeightAfterWins(const TablePvPGradeData& row, float streak) {
    // What rows 1 and 2 gain is what row 4 gives up, so the total stays the same. With change
    // rates 2 and 1 and a streak of 4, row 1 gains 8, row 2 gains 4 and row 4 loses 12.
    if (row.index < 3) return row.DefaultRate + row.ChanegeRate * streak;
    if (row.index == 4) return row.DefaultRate - ChangeRateOf(1) * streak - ChangeRateOf(2) * streak;
    return row.DefaultRate;
}

// A streak of losses moves weight from row 3 to row 5, and from row 4 to row 6.
float WeightAfterLosses(const TablePvPGradeData& row, float streak) {
    if (row.index > 4) return row.DefaultRate + row.ChanegeRate * streak;
    if (row.index == 4) return row.DefaultRate - ChangeRateOf(6) * streak;
    if (row.index == 3) return row.DefaultRate - ChangeRateOf(5) * streak;
    return row.DefaultRate;
}

}  // namespace

void PvPTeamData::Serialize(Archive& archive) {
    archive.Field("Index", Index);
    archive.Field("Change", Change);
    archive.Field("ClassType", ClassType);
}

namespace PvPGradeDataExtensions {

int GetPvPRatingGrade(const UserData& user) {
    int grade = 1;
    // The last row reached wins, so the rows must come in rising order of Rating. With ratings 0,
    // 100 and 200, a score of 150 gives the second row's index; a score below all of them gives 1.
    for (const TablePvPRatingData& row : DataManager::Instance()->TablePvPRatingDictionary) {
        if (row.Rating <= user.pvpScore) grade = row.index;
    }
    return grade;
}

int GetPvPGrade(const UserData& user) {
    const bool isWinning = user.pvpWins > 0;
    // Without a streak there is no offset and nothing is drawn. If both counters were positive,
    // the wins would decide.
    if (!isWinning && user.pvpLoses <= 0) return 0;
    const auto streak = static_cast<float>(std::min(isWinning ? user.pvpWins : user.pvpLoses, kLongestCountedStreak));

    std::vector<float> weights;
    for (const TablePvPGradeData& row : DataManager::Instance()->TablePvPGradeDictionary) {
        weights.push_back(isWinning ? WeightAfterWins(row, streak) : WeightAfterLosses(row, streak));
    }
    // The weights stand in table order, so the drawn position plus 1 is a row index only while the
    // rows are listed by index from 1.
    const auto* drawn = DataManager::GetTablePvPGradeData(Util::RandomCalculator(weights) + 1);
    return drawn ? drawn->Grade : 0;
}

}  // namespace PvPGradeDataExtensions

namespace GameData_User_Extensions {

void InitializePvP(UserData& user) {
    user.pvpTicket = DataManager::GetDefineInt(Define_PVP_TICKET_DEFAULT);
    user.pvpNickname.clear();
    user.pvpADTicket = user.pvpTicketMaxCount = 0;
    user.pvpScore = user.pvpMaxScore = user.pvpTotalScore = user.pvpTotalScoreAdd = 0;
    user.HeroPass = false;
}

void ResetPassSeason(UserData& user) {
    const float keptShare = DataManager::GetDefineValue(Define_PVP_SEASON_RESETRATE);
    // With a share of 0.5, 300 trophies become 150. pvpMaxScore is left alone and outlives the
    // season.
    user.pvpScore = SaturateCast<int>(keptShare * static_cast<float>(user.pvpScore));
    user.pvpTotalScore = user.pvpTotalScoreAdd = 0;
    user.pvpWins = user.pvpLoses = user.pvpTotalWins = user.pvpTotalLoses = 0;
    user.pvpADTicket = user.pvpTicketMaxCount = 0;  // The raised cap came with the season's pass.
    // Must follow the clearing of pvpTicketMaxCount, which GetMaxPvPTicket reads; otherwise the
    // refill would still use the raised cap.
    user.pvpTicket = GetMaxPvPTicket(user);
}

int GetMaxPvPTicket(const UserData& user) {
    return ClampedSum(user.pvpTicketMaxCount, DataManager::GetDefineInt(Define_PVP_TICKET_MAX));
}

int GetPassLevel(const UserData& user) {
    const int perLevel = DataManager::GetDefineInt(Define_HERO_PASS_EXP);
    // At 100 per level, a total of 250 is level 2, and GetPassExp gives the remaining 50. A step
    // of 0 or less gives level 0 instead of a division by zero.
    return perLevel > 0 ? std::min(user.pvpTotalScore / perLevel, DataManager::GetDefineInt(Define_HERO_PASS_LV_MAX))
                        : 0;
}

int GetPassExp(const UserData& user) {
    const int perLevel = DataManager::GetDefineInt(Define_HERO_PASS_EXP);
    return perLevel > 0 ? user.pvpTotalScore % perLevel : user.pvpTotalScore;
}

}  // namespace GameData_User_Extensions
