#include "modes/colosseum/rules/ColosseumTrophies.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilRandom.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/services/analytics/LogManager.h"

using namespace TableKeys;

namespace {

// Beating an opponent pays this much for every two wins of the streak it ends, up to the cap.
constexpr int kBlockPerTwoWins = 3;
constexpr int kBlockMax = 15;
// The lobby rolls a change in over about this many frames.
constexpr int kRollFrames = 30;
// The best rating is reported to analytics in whole hundreds.
constexpr int kRatingReportStep = 100;

ColosseumSettlement SettleVictory(UserData& user) {
    ++user.pvpWins;
    ++user.pvpTotalWins;
    user.pvpLoses = 0;

    const int win = DataManager::GetDefineInt(Define_PVP_TROPHY_WIN);
    const int streakCap = DataManager::GetDefineInt(Define_PVP_TROPHY_STRAIGHTWINMAX) - win;
    ColosseumSettlement settled;
    settled.base = win;
    settled.streak = std::min((user.pvpWins - 1) * DataManager::GetDefineInt(Define_PVP_TROPHY_STRAIGHTWIN), streakCap);
    settled.block = std::min(user.pvpAIWins / 2 * kBlockPerTwoWins, kBlockMax);
    settled.total = std::max(settled.base, 0) + std::max(settled.streak, 0) + std::max(settled.block, 0);
    user.pvpTotalScoreAdd = settled.total;
    return settled;
}

ColosseumSettlement SettleDefeat(UserData& user) {
    ++user.pvpLoses;
    ++user.pvpTotalLoses;

    const auto& range = DataManager::GetDefineValueList(Define_PVP_TROPHY_LOSE);
    const int low = range.empty() ? 0 : static_cast<int>(range[0]);
    const int high = range.size() < 2 ? low : static_cast<int>(range[1]);
    // The upper end of the table's range is never drawn.
    int lost = high > low ? Util::RandomRange(low, high - 1) : low;
    // Ending a streak of two or more costs the more, the longer it was.
    if (user.pvpWins >= 2) lost += DataManager::GetDefineInt(Define_PVP_TROPHY_STRAIGHTLOSE) * (user.pvpWins - 1);
    user.pvpWins = 0;

    ColosseumSettlement settled;
    settled.lost = lost;
    user.pvpTotalScoreAdd = -lost;
    return settled;
}

}  // namespace

namespace ColosseumTrophies {

ColosseumSettlement Settle(UserData& user, bool victory) {
    const ColosseumSettlement settled = victory ? SettleVictory(user) : SettleDefeat(user);
    DataManager::SaveData(0);
    return settled;
}

int RollStep(const UserData& user) {
    return user.pvpTotalScoreAdd / kRollFrames + 1;
}

bool Roll(UserData& user, int step) {
    bool levelled = false;
    if (user.pvpTotalScoreAdd < 0) {
        // A defeat takes from the rating only: this season's total never falls.
        ++user.pvpTotalScoreAdd;
        --user.pvpScore;
    } else if (user.pvpTotalScoreAdd > 0) {
        const int before = GameData_User_Extensions::GetPassLevel(user);
        const int added = std::min(step, user.pvpTotalScoreAdd);
        user.pvpTotalScoreAdd -= added;
        user.pvpTotalScore += added;
        user.pvpScore += added;
        levelled = before < GameData_User_Extensions::GetPassLevel(user);
        if (levelled) LogManager::SetEvent(LogData::Create(LogEvent_PvP_PassLevel));
    }
    user.pvpScore = std::clamp(user.pvpScore, 0, DataManager::GetDefineInt(Define_PVP_MAXPOINT));
    return levelled;
}

void FinishRoll(UserData& user) {
    user.pvpTotalScoreAdd = 0;
    if (user.pvpScore <= user.pvpMaxScore) return;
    const int before = user.pvpMaxScore / kRatingReportStep;
    user.pvpMaxScore = user.pvpScore;
    const int reached = user.pvpMaxScore / kRatingReportStep;
    if (reached == before) return;
    LogManager::SetEvent(LogData::Create(LogEvent_PvP_User_MaxRating)
                             .SetParametor({{LogParameterName::PVP_MAXRATING, reached * kRatingReportStep}}));
}

}  // namespace ColosseumTrophies
