// The heroes' gear, line by line in the management popup: each hero wears the strongest weapon and helmet drawn for
// it, and the worn ones are promoted while the weapon and helmet coins pay for it.
#pragma once

#include "playtest/bot/Habit.h"

class Equipping final : public Habit {
public:
    std::string_view Name() const override { return "items"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    // The box draws that bring items and coins come every hour or so.
    Reminder visit{20 * 60};
};
