// What a colosseum match pays or costs in trophies, and how the lobby rolls that change into the rating.
#pragma once

struct UserData;

// The lines the result screen shows. A defeat fills only `lost`.
struct ColosseumSettlement final {
    int base = 0;    // Of a victory.
    int streak = 0;  // For the player's own win streak.
    int block = 0;   // For ending the opponent's streak.
    int total = 0;   // All a victory pays.
    int lost = 0;    // Positive: what a defeat costs.
};

namespace ColosseumTrophies {

// Counts the match in the streaks and totals, leaves its trophies pending for the lobby, and saves at once: a match
// whose ticket is spent must not be won or escaped by quitting before the next save.
ColosseumSettlement Settle(UserData& user, bool victory);

// The lobby's step for each frame of rolling in `pvpTotalScoreAdd`, computed once from the pending change.
int RollStep(const UserData& user);
// Moves one frame's share of the pending trophies; true when that raised the pass level.
bool Roll(UserData& user, int step);
// Once nothing is pending: the best rating follows, and its analytics event goes out on reaching a new hundred.
void FinishRoll(UserData& user);

}  // namespace ColosseumTrophies
