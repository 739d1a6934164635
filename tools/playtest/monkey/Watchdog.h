// Watches a running game for what no input may ever bring about: a debt, or a battle that stands still.
#pragma once

#include <tuple>

#include "bignum/Infinite.h"

class Watchdog final {
public:
    // Throws when something is wrong. `seconds` have been played since the last call.
    void Check(double seconds);

private:
    void CheckBattle(double seconds);

    // The stage, the wave, and the monster's health.
    std::tuple<int, int, Infinite> battle;
    double secondsStill = 0;
};
