// The arithmetic of one colosseum round: where the two heroes stop, and how a round that runs out of time is decided
// by what each hero has left.
#pragma once

#include <array>

#include "bignum/Infinite.h"

namespace ColosseumRound {

// The drop points stand this far apart.
inline constexpr float kDropGap = 8;
// A time-over drain fells the weaker hero in this many frames.
inline constexpr int kDrainFrames = 100;

// How far a hero walks towards the other, so that the pair stops at the shorter of their two reaches: the one with
// the shorter reach walks the further.
float WalkDistance(float ownReach, float otherReach);

// What each side's hero loses every frame once the time is up, the player's first: the hero with the smaller share of
// its hit points falls after the drain's frames, the other keeps the difference of the shares, and equal shares fall
// together.
std::array<Infinite, 2> TimeOverDrain(const Infinite& mineHp, const Infinite& mineMaxHp, const Infinite& enemyHp,
                                      const Infinite& enemyMaxHp);

}  // namespace ColosseumRound
