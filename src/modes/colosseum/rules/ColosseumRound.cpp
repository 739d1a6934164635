/*
 * Works out where two heroes stop and how fast each loses hit points after time runs out, from its
 * arguments alone.
 */
#include "modes/colosseum/rules/ColosseumRound.h"

#include <algorithm>

namespace {

constexpr float kHalfGap = ColosseumRound::kDropGap / 2;

// A maximum of 0 counts as an empty share, which avoids dividing by it.
float ShareOf(const Infinite& hp, const Infinite& maxHp) {
    return maxHp > Infinite() ? static_cast<float>(hp / maxHp) : 0;
}

}  // namespace

namespace ColosseumRound {

float WalkDistance(float ownReach, float otherReach) {
    // With reaches 3 and 2 the heroes walk 2.5 and 3.5, which leaves 2 of the gap of 8.
    return ownReach >= otherReach ? kHalfGap - ownReach / 2 : otherReach / 2 + kHalfGap - ownReach;
}

std::array<Infinite, 2> TimeOverDrain(const Infinite& mineHp, const Infinite& mineMaxHp, const Infinite& enemyHp,
                                      const Infinite& enemyMaxHp) {
    // With 50 of 100 against 60 of 200, the shares are 0.5 and 0.3: the first keeps 20, the second
    // nothing.
    const float mine = ShareOf(mineHp, mineMaxHp);
    const float enemy = ShareOf(enemyHp, enemyMaxHp);
    const float lower = std::min(mine, enemy);
    // What each hero may keep; the weaker keeps nothing. Big numbers never fall below 0.
    const Infinite mineKept = mine < enemy ? Infinite() : mineHp - lower * mineMaxHp;
    const Infinite enemyKept = enemy < mine ? Infinite() : enemyHp - lower * enemyMaxHp;
    return {(mineHp - mineKept) / kDrainFrames, (enemyHp - enemyKept) / kDrainFrames};
}

}  // namespace ColosseumRound
