// The relic tab beside the training: each relic that can rise a level does so with runes, and the relic shop's free
// offers, and its video ones for a player who watches them, are taken.
#pragma once

#include "playtest/bot/Habit.h"

class Collecting final : public Habit {
public:
    std::string_view Name() const override { return "relics"; }
    bool IsDue(const Player& player, const Sight& screen) const override;
    void Follow(Player& player) override;

private:
    Reminder visit{20 * 60};
};
