// Tapping the monster, casting at bosses and calling a lost boss back. It also keeps the score of stages and losses.
#pragma once

#include "playtest/bot/Habit.h"

class Fighting final : public Habit {
public:
    bool IsDue(const Player&, const Sight&) const override { return true; }
    void Follow(Player& player) override;

private:
    void KeepScore(Player& player, const Sight& screen);

    Reminder retry{60};
    int stage = 0;
    int playerLevel = 0;
    // When the present stage's boss was first seen, while its fight lasts.
    std::optional<double> bossSince;
};
